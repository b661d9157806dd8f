#pragma once

#include "engine/ui/controls/touch_control.h"

namespace engine {

/// One direction of a d-pad: the rectangle of its object.
class DPadAxis : public Component {
 public:
  std::string axisName = "Vertical";
  /// What the axis reads while this direction is pressed. A change counts at once, also during a press.
  float axisMultiplier = 1;
  bool cut = false;  ///< the axis reads 0 even while this direction is pressed
};

/// Presses the DPadAxis, on its own object or below it, that a touch is on. The touch may slide from one
/// direction to another; if it slides off them all, the last one stays pressed.
class DPad : public TouchControl {
 private:
  void Connect() override {}
  void Disconnect() override { Press(nullptr); }
  void OnFrame() override;

  Ref<DPadAxis> DirectionAt(Vec2 screenPoint) const;
  void Press(const Ref<DPadAxis>& direction);

  Ref<DPadAxis> pressed;
  AxisOutput output;
};

}  // namespace engine
