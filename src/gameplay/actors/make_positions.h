#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace gameplay {

/// Owns a cloud of waypoints, and spawns the dinosaurs that wander between them.
class MakePositions : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::Object>>;

  engine::Ref<engine::Object> randomPosition;  ///< the template of a waypoint
  Objects positions;
  int num = 0;       ///< how many waypoints the authoring operations make and treat
  float region = 0;  ///< half the side of the square that they are made in
  int npsNum = 1;
  engine::LayerMask layer;
  Objects NPCS;  ///< templates
  Objects npcs;
  bool hasCreate = false;

  /// Spawns `npsNum` dinosaurs on different waypoints, or as many as there are waypoints.
  void setRandomDinosaur();
  void setStartAI(bool flag);
  static void copyLists(Objects& list1, const Objects& list2);

  // For laying the waypoints out.
  void makePositions();
  void setOnterrain();
  void setSelfOnTerrain();
  void clearPositions();
  void hideAllPoints();

 private:
  std::span<const engine::Ref<engine::Object>> Treated() const;
};

}  // namespace gameplay
