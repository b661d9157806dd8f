#pragma once

#include "engine/ui/controls/touch_control.h"

namespace engine {

/// Feeds two axes with the speed of a touch that is dragged from it, in screen pixels a second.
class DragArea : public TouchControl {
 public:
  std::string horizontalAxis = "TX";
  std::string verticalAxis = "TY";

 private:
  void Connect() override;
  void Disconnect() override;
  void OnGrabbed(Vec2 screenPoint) override { lastPoint = screenPoint; }
  void OnFrame() override;

  AxisOutput horizontal;
  AxisOutput vertical;
  Vec2 lastPoint{0};
};

}  // namespace engine
