#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/slider.h"

namespace shell {

/// Gives a scroll bar a handle of its own that centres under the finger, and a wider area to touch.
class ScrollbarAdjust : public engine::Component, public engine::PressListener, public engine::DragListener {
 public:
  engine::Ref<engine::Scrollbar> scrollbar;
  engine::Ref<engine::Rect> scrollBarRect;
  engine::Ref<engine::Rect> handle;  ///< the bar's own, which is hidden
  engine::Ref<engine::Rect> targetCloneHandle;
  engine::Ref<engine::Rect> expandArea;
  float expandScrollBarAreaValue = 1;  ///< the touch area's thickness, in the bar's
  bool drag = false;

  void CloneHandle();
  /// The handle's distance from the middle, and the most it can be, as shares of the bar's length.
  float OffsetPercent() const { return (scrollbar->value - 0.5f) * (1 - scrollbar->size); }
  float MaxOffsetValue() const { return (1 - scrollbar->size) * 0.5f; }
  /// The value for a handle at that offset; unchanged when the handle has no room to move.
  float OffsetValue(float offset, float length) const;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override { ClampHandle(event); }
  void OnEndDrag(const engine::PointerEvent& event) override { ClampHandle(event); }
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  void OnReset() override;
  void OnFirstFrame() override { CloneHandle(); }
  void OnFrame() override;
  engine::Ref<engine::Rect> CentredClone() const;
  void SetExpandArea();
  void SetAnchor();
  void AdjustRect();
  void AdjustScrollValue();
  void ClampHandle(const engine::PointerEvent& event);
  /// The way in which the value grows, as a unit vector.
  engine::Vec2 Way() const;
  float Length() const { return scrollBarRect->Size()[IndexOf(scrollbar->Axis())]; }
};

}  // namespace shell
