/*
 * Turns the touch's offset from the middle, or else the keys, into a push that drives both axes
 * and the knob. With a range of 80, 40 units read 0.5.
 */
#include "engine/ui/controls/joystick.h"

#include "engine/core/core.h"
#include "engine/input/input.h"

namespace engine {

COMPONENT(Joystick, TouchControl, FIELDS(horizontalAxis, verticalAxis, knob, range, useKeys));

void Joystick::Connect() {
  horizontal.Connect(horizontalAxis, layer);
  vertical.Connect(verticalAxis, layer);
}

void Joystick::Disconnect() {
  horizontal.Disconnect();
  vertical.Disconnect();
}

void Joystick::OnFrame() {
  const Vec2 push = Push();
  horizontal.Set(Clamp(push.x, -1.0f, 1.0f));
  vertical.Set(Clamp(push.y, -1.0f, 1.0f));
  // Limited by length, unlike the axes: a push of (1, 1) reads 1 on both, but the knob stays on
  // the circle.
  if (knob) knob->SetOffset(ClampLength(Vec3(push, 0), 1) * range);
}

Vec2 Joystick::Push() const {
  if (const auto touch = TouchPosition()) return FromMiddle(*touch) / range;
  return useKeys ? Vec2(Input().KeyAxis("Horizontal"), Input().KeyAxis("Vertical")) : Vec2(0);
}

}  // namespace engine
