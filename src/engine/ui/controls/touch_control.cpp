/*
 * Ties a control to one touch by id and its output to one axis registry. Enabling connects the
 * axes; disabling forgets the touch and disconnects them.
 */
#include "engine/ui/controls/touch_control.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace engine {

ENUM(AxisLayer, Screen, Virtual);
COMPONENT(TouchControl, Component, FIELDS(layer));

void AxisOutput::Connect(const std::string& name, AxisLayer layer) {
  *axis = {.name = name};
  // Remembered, so that Disconnect uses the registry the axis was added to even if `layer` has
  // changed since.
  registry = layer == AxisLayer::Screen ? &Input().screenAxes : &Input().virtualAxes;
  registry->Add(axis);
}

void AxisOutput::Disconnect() {
  if (registry) std::exchange(registry, nullptr)->Remove(axis);
}

std::optional<Vec2> TouchControl::TouchPosition() const {
  for (const Touch& touch : Input().Touches()) {
    if (touch.id == touchId) return touch.position;
  }
  return std::nullopt;
}

Vec2 TouchControl::FromMiddle(Vec2 screenPoint) const {
  const Vec2 middle = BoundsOf(*object).Center();
  // When the point has no place on the object's plane, the offset is 0.
  return ScreenToLocal(*object, screenPoint).value_or(middle) - middle;
}

void TouchControl::OnDisabled() {
  touchId.reset();
  Disconnect();
}

void TouchControl::OnPointerDown(const PointerEvent& event) {
  // A second touch is ignored, and does not take over when the first one lifts.
  if (IsTouched() || !IsInteractable(*object)) return;
  touchId = event.id;
  OnGrabbed(event.position);
}

void TouchControl::OnPointerUp(const PointerEvent& event) {
  if (event.id == touchId) touchId.reset();
}

}  // namespace engine
