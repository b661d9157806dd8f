/*
 * Works out where a pointer lies in an object's own space, which object is under a screen point,
 * and whether an object may be used.
 */
#include "engine/ui/pointer.h"

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_stack.h"

namespace engine {

COMPONENT(PressEvents, Component, FIELDS(onDown, onUp));

Vec2 PointerEvent::PositionIn(const Object& object) const {
  return ScreenToLocal(object, position).value_or(Vec2(0));
}

Vec2 PointerEvent::DeltaIn(const Object& object) const {
  // Both ends are converted separately, because the object's rotation, scale or perspective rules
  // out using the screen distance directly.
  return PositionIn(object) - ScreenToLocal(object, position - delta).value_or(Vec2(0));
}

Ref<Object> UiObjectAt(Vec2 screenPoint) { return RunState<CanvasStack>().ObjectAt(screenPoint); }

bool IsInteractable(const Object& object) {
  if (const Control* control = object.Find<Control>(); control && !control->interactable) return false;
  // One blocking group is enough: an interactable group further down does not lift it.
  for (const Object* holder = &object; holder; holder = holder->ParentPointer()) {
    const CanvasGroup* group = holder->Find<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace engine
