#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

// A component hears the pointer by inheriting one of the listeners below. An event goes up from the object
// that was hit to the first object with an enabled listener of its kind, and to all such listeners there.
namespace engine {

/// A finger or the mouse. Positions are screen pixels from the lower left.
struct PointerEvent {
  int id = 0;  ///< tells touches apart
  Vec2 position{0};
  Vec2 delta{0};  ///< since this pointer's last event
  Vec2 pressPosition{0};
  bool dragging = false;
  Ref<Object> hit;  ///< what the pointer is on now

  /// The position in an object's own space; its origin when the object has no area.
  Vec2 PositionIn(const Object& object) const;
  Vec2 DeltaIn(const Object& object) const;
};

/// Every down is followed by an up, also when a drag takes over or the object has been switched off.
class PressListener {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}

 protected:
  ~PressListener() = default;
};

/// Hears a press and a release on the same object with no drag between them.
class ClickListener {
 public:
  virtual void OnClick(const PointerEvent& event) = 0;

 protected:
  ~ClickListener() = default;
};

/// Hears the pointer come onto and leave the object or anything below it. A lifted finger leaves.
class HoverListener {
 public:
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}

 protected:
  ~HoverListener() = default;
};

/// Hears a pointer that was pressed on the object move, wherever it goes.
class DragListener {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  /// True to follow the slightest move, where a drag otherwise begins after a few pixels.
  virtual bool DragsAtOnce() const { return false; }

 protected:
  ~DragListener() = default;
};

/// Hears the mouse wheel.
class WheelListener {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelListener() = default;
};

/// Lets the content wire a press and its end, as for a pedal.
class PressEvents : public Component, public PressListener {
 public:
  Event<> onDown;
  Event<> onUp;

  void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
  void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
};

/// The topmost UI object that takes hits at a point of the screen; empty when there is none.
Ref<Object> UiObjectAt(Vec2 screenPoint);
/// False when a control on the object, or a canvas group on or above it, is not interactable.
bool IsInteractable(const Object& object);

}  // namespace engine
