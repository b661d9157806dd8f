#pragma once

#include "engine/ui/controls/touch_control.h"

namespace engine {

/// A stick that feeds two axes by how far a touch is from its middle.
class Joystick : public TouchControl {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  Ref<Object> knob;     ///< a centred child, moved to show the push
  float range = 80;     ///< the distance at which an axis reads 1
  bool useKeys = true;  ///< while it is not touched, the arrow keys push it

 private:
  void Connect() override;
  void Disconnect() override;
  void OnFrame() override;

  Vec2 Push() const;

  AxisOutput horizontal;
  AxisOutput vertical;
};

}  // namespace engine
