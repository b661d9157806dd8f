/*
 * Turns keys into touch events in the input's queue, one touch at a time. A press begins only if
 * the topmost UI object at the middle belongs to this one, and the same touch is later pushed
 * again as ended or cancelled.
 */
#include "engine/ui/controls/key_binding.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

/// Hands out touch ids that neither a finger nor the mouse has.
struct KeyTouchIds {
  int last = kMouseTouch;
};

bool AnyHeld(const std::vector<Key>& keys) {
  return std::ranges::any_of(keys, [](Key key) { return Input().Held(key); });
}

}  // namespace

COMPONENT(KeyBinding, Component, FIELDS(keys, hold, unless));

void KeyBinding::OnFrame() {
  if (AnyHeld(unless)) return Lift(TouchPhase::Ended);
  const bool held = AnyHeld(keys);
  const bool struck = std::ranges::any_of(keys, [](Key key) { return Input().WentDown(key); });
  // Without `hold` only the stroke itself counts: a key pressed while the object was covered does
  // nothing later.
  if (!touch && (struck || (hold && held))) PressIfReachable();
  if (!held) Lift(TouchPhase::Ended);
}

void KeyBinding::PressIfReachable() {
  const Vec2 middle = ScreenCenterOf(*object);
  const Ref<Object> hit = UiObjectAt(middle);
  if (!hit || !hit->IsWithin(*object)) return;
  touch = TouchEvent{.id = --RunState<KeyTouchIds>().last, .phase = TouchPhase::Began, .position = middle};
  Input().Push(*touch);
}

void KeyBinding::Lift(TouchPhase phase) {
  if (!touch) return;
  touch->phase = phase;
  // Emptying `touch` here makes sure that each touch is ended once.
  Input().Push(*std::exchange(touch, std::nullopt));
}

}  // namespace engine
