/*
 * Adds up the changes in the touch's bearing around the hub into a clamped angle, which sets the
 * axis and the picture. Without a touch the angle swings to where the keys ask, or to 0.
 */
#include "engine/ui/controls/steering_wheel.h"

#include "engine/core/core.h"
#include "engine/input/input.h"

namespace engine {

COMPONENT(SteeringWheel, TouchControl, FIELDS(axisName, wheel, maxAngle, swingSpeed, deadRadius, useKeys));

void SteeringWheel::Connect() {
  angle = 0;
  output.Connect(axisName, layer);
}

void SteeringWheel::OnFrame() {
  if (const auto touch = TouchPosition()) {
    FollowTouch(*touch);
  } else {
    Swing();
  }
  output.Set(angle / maxAngle);
  if (wheel) wheel->SetLocalAngles({0, 0, -angle});
}

/// Clockwise from the top.
std::optional<float> SteeringWheel::BearingOf(Vec2 screenPoint) const {
  const Vec2 fromHub = FromMiddle(screenPoint);
  if (Length(fromHub) < deadRadius) return std::nullopt;
  // With x first, 0 is straight up and a point to the right gives 90.
  return std::atan2(fromHub.x, fromHub.y) * kToDegrees;
}

void SteeringWheel::FollowTouch(Vec2 screenPoint) {
  const std::optional<float> bearing = BearingOf(screenPoint);
  if (bearing && gripBearing) {
    // Only the change counts, so the wheel does not jump to the finger: from 30, a bearing that
    // goes from 80 to 95 gives 45.
    angle = Clamp(angle + AngleDifference(*gripBearing, *bearing), -maxAngle, maxAngle);
  }
  // Stored empty near the hub, so the first bearing outside it only sets a new grip.
  gripBearing = bearing;
}

void SteeringWheel::Swing() {
  const float rest = useKeys ? Input().KeyAxis("Horizontal") * maxAngle : 0;
  angle = MoveTowards(angle, rest, swingSpeed * Time().step);
}

}  // namespace engine
