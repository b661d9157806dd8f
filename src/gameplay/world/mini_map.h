#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace gameplay {

enum class MiniPointType { Player, Other };

/// Puts its object on the mini map while it is enabled.
class MiniMapPoint : public engine::Component {
 public:
  MiniPointType type = MiniPointType::Other;
  std::shared_ptr<engine::Sprite> pointSptite;
  engine::Color uiColor = engine::kWhite;
  bool alwaysShow = true;  ///< held at the map's edge when it would fall outside
  float width = 32, height = 32;
  engine::Ref<engine::Image> inMiniMapUI;  ///< made by the map

 private:
  void OnEnabled() override;
  void OnFirstFrame() override { OnEnabled(); }
  void OnDisabled() override;
};

/// The small map of the HUD. It can scroll and turn with the player's marker.
class MiniMap : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> limits;  ///< at its top, bottom, left and right edge
  engine::Ref<engine::Rect> map;                    ///< the picture, and the markers' parent
  engine::Ref<engine::Rect> center;                 ///< the frame that turns
  float scale = 1;                                  ///< UI units for each unit of the world
  engine::Vec2 centeroffset{0};                     ///< where the world's origin lies
  bool followPlayer = false, isAngleFollowPlayer = false;
  bool useRange = false;  ///< the edge is a circle

  static engine::Ref<MiniMap> single() { return engine::Remembered<MiniMap>(); }
  void AddPoint(const engine::Ref<MiniMapPoint>& point);
  void RemovePoint(const engine::Ref<MiniMapPoint>& point);
  void FreashPoints();

 private:
  void OnCreated() override { engine::Remembered<MiniMap>() = this; }
  void OnBeforeDraw() override { FreashPoints(); }
  engine::Vec3 HeldInside(engine::Vec3 position) const;

  std::vector<engine::Ref<MiniMapPoint>> points;
};

}  // namespace gameplay
