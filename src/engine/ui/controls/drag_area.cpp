/*
 * Turns the touch's movement since the last frame into a speed: 12 pixels in 0.02 seconds read
 * 600.
 */
#include "engine/ui/controls/drag_area.h"

#include "engine/core/core.h"

namespace engine {

COMPONENT(DragArea, TouchControl, FIELDS(horizontalAxis, verticalAxis));

void DragArea::Connect() {
  horizontal.Connect(horizontalAxis, layer);
  vertical.Connect(verticalAxis, layer);
}

void DragArea::Disconnect() {
  horizontal.Disconnect();
  vertical.Disconnect();
}

void DragArea::OnFrame() {
  // Without a touch the point stands still, so both axes fall to 0 by themselves.
  const Vec2 point = TouchPosition().value_or(lastPoint);
  const float seconds = Time().unscaledStep;
  const Vec2 speed = seconds > 0 ? (point - lastPoint) / seconds : Vec2(0);
  lastPoint = point;
  horizontal.Set(speed.x);
  vertical.Set(speed.y);
}

}  // namespace engine
