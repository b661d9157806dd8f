/*
 * Each frame's touch changes, then the mouse position and wheel, become calls to listeners. For
 * each pointer id the state lives on between frames: its last event, the chain of hovered objects
 * and the targets chosen at the press. Position and hover are brought up to date first, and the
 * touch's phase then leads to a press, drag or release. Beginnings reach running listeners only,
 * while ends also reach those switched off in between.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/lists.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

/// How far a pointer may slip and still click, as a share of the screen's shorter side.
constexpr float kDragThreshold = 1.0f / 72;

template <class Listener>
Listener* EnabledListener(const Object& object) {
  for (Component* component : object.ComponentList()) {
    auto* listener = Cast<Listener>(component);
    if (listener && component->IsRunning()) return listener;
  }
  return nullptr;
}

// Climbs from the hit object to the nearest one with a running listener of this kind; empty when
// there is none.
template <class Listener>
Ref<Object> HandlerOf(const Ref<Object>& hit) {
  Object* handler = hit.Pointer();
  while (handler && !EnabledListener<Listener>(*handler)) handler = handler->ParentPointer();
  return handler;
}

/// For the end of something, which also a listener that was switched off meanwhile must hear.
template <class Listener, class Value>
void TellAll(const Ref<Object>& target, void (Listener::*hook)(Value), std::type_identity_t<Value> value) {
  if (target) ForEachListener<Listener>(*target, [&](Listener& listener) { (listener.*hook)(value); });
}

template <class Listener, class Value>
void Tell(const Ref<Object>& target, void (Listener::*hook)(Value), std::type_identity_t<Value> value) {
  if (!target) return;
  ForEachListener<Listener>(*target, [&](Listener& listener) {
    // Checked just before each call, so a listener that an earlier one has switched off is
    // skipped.
    if (dynamic_cast<Component&>(listener).IsRunning()) (listener.*hook)(value);
  });
}

bool StartsDrag(const PointerEvent& event, const Object& target) {
  const DragListener* listener = EnabledListener<DragListener>(target);
  const float threshold =
      kDragThreshold * static_cast<float>(std::min(TheScreen().width, TheScreen().height));
  // On a screen whose shorter side is 720 pixels, a drag begins at 10 pixels from the press.
  return listener && (listener->DragsAtOnce() || Distance(event.position, event.pressPosition) >= threshold);
}

}  // namespace

void PointerRouter::RouteFrame() {
  for (const TouchEvent& touch : Input().TouchChanges()) Route(touch);
  RouteMouse();
}

void PointerRouter::Route(const TouchEvent& touch) {
  Pointer& pointer = pointers_[touch.id];
  pointer.event.id = touch.id;
  MoveTo(pointer, touch.position);
  if (touch.phase == TouchPhase::Began) return Press(pointer);
  // A touch that ends at a new position drags there first, so its last stretch is not lost.
  if (pointer.event.delta != Vec2(0)) Drag(pointer);
  if (touch.phase == TouchPhase::Moved) return;
  Release(pointer, touch.phase == TouchPhase::Cancelled);
  // The mouse goes on hovering after its button is released. A finger is gone, so its hovered
  // objects must hear the exit before its state is erased.
  if (touch.id == kMouseTouch) return;
  Hover(pointer, {});
  pointers_.erase(touch.id);
}

void PointerRouter::RouteMouse() {
  const std::optional<Vec2> mouse = Input().MousePosition();
  if (!mouse) return;
  if (std::exchange(mouse_, mouse) != mouse) {
    Pointer& pointer = pointers_[kMouseTouch];
    pointer.event.id = kMouseTouch;
    // A touch change of the mouse may have brought the pointer here already; moving it again would
    // set its delta to zero.
    if (pointer.event.position != *mouse) MoveTo(pointer, *mouse);
  }
  if (const float notches = Input().WheelNotches(); notches != 0) {
    Tell(HandlerOf<WheelListener>(UiObjectAt(*mouse)), &WheelListener::OnWheel, notches);
  }
}

void PointerRouter::MoveTo(Pointer& pointer, Vec2 position) {
  pointer.event.delta = position - pointer.event.position;
  pointer.event.position = position;
  pointer.event.hit = UiObjectAt(position);
  Hover(pointer, pointer.event.hit);
}

void PointerRouter::Hover(Pointer& pointer, const Ref<Object>& hit) {
  std::vector<Ref<Object>> now;
  for (Object* object = hit.Pointer(); object; object = object->ParentPointer()) now.emplace_back(object);
  // Comparing whole chains keeps shared parents quiet: going from one child to its sibling exits
  // the first and enters the second, but the parent hears nothing. Exits come before enters.
  const std::vector<Ref<Object>> before = std::exchange(pointer.hovered, now);
  for (const Ref<Object>& object : before) {
    if (!Holds(now, object)) TellAll(object, &HoverListener::OnPointerExit, pointer.event);
  }
  for (const Ref<Object>& object : now) {
    if (!Holds(before, object)) Tell(object, &HoverListener::OnPointerEnter, pointer.event);
  }
}

void PointerRouter::Press(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  // The delta so far runs from the pointer's previous position, which for a new touch is just (0,
  // 0).
  event.delta = Vec2(0);
  event.pressPosition = event.position;
  // Each kind finds its own target, so a press on a button inside a draggable list can end as a
  // click on the one or a drag of the other.
  pointer.pressed = HandlerOf<PressListener>(event.hit);
  pointer.clickable = HandlerOf<ClickListener>(event.hit);
  pointer.draggable = HandlerOf<DragListener>(event.hit);
  Tell(pointer.pressed, &PressListener::OnPointerDown, event);
}

void PointerRouter::Drag(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  if (!pointer.draggable) return;
  if (!event.dragging) {
    if (!StartsDrag(event, *pointer.draggable)) return;
    event.dragging = true;
    pointer.clickable = nullptr;
    // A different object gets its up now, and clearing the target prevents a second one at the
    // release. An object that handles both hears its up only when the pointer is released.
    if (pointer.pressed != pointer.draggable) {
      TellAll(std::exchange(pointer.pressed, nullptr), &PressListener::OnPointerUp, event);
    }
    Tell(pointer.draggable, &DragListener::OnBeginDrag, event);
  }
  Tell(pointer.draggable, &DragListener::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer, bool cancelled) {
  PointerEvent& event = pointer.event;
  // Decided before the up is sent, since listeners may change what is enabled. Two empty targets
  // also compare equal, but Tell ignores an empty one.
  const bool clicks = !cancelled && pointer.clickable == HandlerOf<ClickListener>(event.hit);
  TellAll(pointer.pressed, &PressListener::OnPointerUp, event);
  if (clicks) Tell(pointer.clickable, &ClickListener::OnClick, event);
  if (event.dragging) TellAll(pointer.draggable, &DragListener::OnEndDrag, event);
  event.dragging = false;
  pointer.pressed = pointer.clickable = pointer.draggable = nullptr;
}

}  // namespace engine
