#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace gameplay {

/// A passenger who dances at the stop, then walks a path into the bus and is gone.
class DancePeople : public engine::Component {
 public:
  std::vector<std::string> danceArray;
  std::vector<engine::Ref<engine::Object>> walkPoints;
  int nowPoint = 0;
  bool walkToTarget = false;

  void PlayDance();
  void WalkToTarget(const std::vector<engine::Ref<engine::Object>>& points);
  void SetSpeed();

 private:
  void OnFirstFrame() override { PlayDance(); }
  void OnFrame() override;
  void StandAt(engine::Vec3 place);
  void PassPoint();
  int LastPoint() const { return static_cast<int>(walkPoints.size()) - 1; }
};

}  // namespace gameplay
