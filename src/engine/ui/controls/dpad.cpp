/*
 * Maps the touch to the direction under it in each frame and connects the output to that
 * direction's axis. Only one direction is connected at a time.
 */
#include "engine/ui/controls/dpad.h"

#include "engine/core/core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace engine {

COMPONENT(DPadAxis, Component, FIELDS(axisName, axisMultiplier));
COMPONENT(DPad, TouchControl);

void DPad::OnFrame() {
  const std::optional<Vec2> touch = TouchPosition();
  if (!touch) return Press(nullptr);

  if (const Ref<DPadAxis> direction = DirectionAt(*touch)) Press(direction);
  // Connecting starts the axis at 0, so the value has to be set after Press, in every frame.
  output.Set(pressed && !pressed->cut ? pressed->axisMultiplier : 0);
}

Ref<DPadAxis> DPad::DirectionAt(Vec2 screenPoint) const {
  for (const Ref<DPadAxis>& direction : object->GetAllInChildren<DPadAxis>()) {
    const std::optional<Vec2> point = ScreenToLocal(*direction->object, screenPoint);
    // Where rectangles overlap, the first direction in the list wins.
    if (point && BoundsOf(*direction->object).Contains(*point)) return direction;
  }
  return nullptr;
}

void DPad::Press(const Ref<DPadAxis>& direction) {
  output.Disconnect();
  pressed = direction;
  if (pressed) output.Connect(pressed->axisName, layer);
}

}  // namespace engine
