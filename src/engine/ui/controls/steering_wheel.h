#pragma once

#include "engine/ui/controls/touch_control.h"

namespace engine {

/// A wheel that a touch turns about its middle, and that swings back when it is let go.
class SteeringWheel : public TouchControl {
 public:
  std::string axisName = "Horizontal";
  Ref<Object> wheel;       ///< the child that shows the turn
  float maxAngle = 150;    ///< the turn at which the axis reads 1
  float swingSpeed = 450;  ///< degrees a second, back to the middle and under a key
  float deadRadius = 12;   ///< so near the hub a touch has no clear direction
  bool useKeys = true;     ///< while it is not touched, the left and right keys turn it

 private:
  void Connect() override;
  void Disconnect() override { output.Disconnect(); }
  void OnGrabbed(Vec2 screenPoint) override { gripBearing = BearingOf(screenPoint); }
  void OnFrame() override;

  std::optional<float> BearingOf(Vec2 screenPoint) const;
  void FollowTouch(Vec2 screenPoint);
  void Swing();

  AxisOutput output;
  float angle = 0;  // clockwise
  std::optional<float> gripBearing;
};

}  // namespace engine
