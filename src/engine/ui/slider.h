#pragma once

#include "engine/ui/button.h"
#include "engine/ui/rect.h"

namespace engine {

class Graphic;

/// The way in which a value grows along its track.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A control whose handle is dragged along the handle's parent. It sets the handle's anchors on that axis.
class TrackControl : public Control, public DragListener {
 public:
  float value = 0;  ///< code changes it with SetValue
  TrackDirection direction = TrackDirection::LeftToRight;
  Ref<Rect> handle;
  Event<float> onChanged;

  TrackControl() { pressScale = 1; }

  UiAxis Axis() const;
  /// Clamps the value, and raises the event only on a change.
  void SetValue(float wanted);
  bool DragsAtOnce() const override { return true; }

 protected:
  /// How far along the track the pointer is: 0 at its start, 1 at its end.
  float ShareAt(const PointerEvent& event) const;
  /// Anchors a part to that stretch of its parent.
  void Span(const Ref<Rect>& part, float from, float to) const;

 private:
  void OnEnabled() override { ShowValue(); }
  void OnBeforeDraw() override { ShowValue(); }
  bool IsReversed() const;
  virtual float Allowed(float wanted) const = 0;
  virtual void ShowValue() = 0;
};

/// Picks a number from a range.
class Slider : public TrackControl {
 public:
  float minValue = 0;
  float maxValue = 1;
  Ref<Rect> fill;  ///< reaches from the start of its parent to the value

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  float Allowed(float wanted) const override { return Clamp(wanted, minValue, maxValue); }
  void ShowValue() override;
};

/// Shows and sets which part of something long is in view. Its value runs from 0 to 1.
class Scrollbar : public TrackControl {
 public:
  float size = 0.2f;           ///< the handle's share of the track
  Ref<Graphic> targetGraphic;  ///< what darkens while the bar is held

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  float Allowed(float wanted) const override { return Clamp01(wanted); }
  void ShowValue() override;
  float HandleStart() const { return Clamp01(value) * (1 - size); }

  float grip_ = 0;  // from the handle's start to the pointer, as a share of the track
  std::optional<Color> restingColor_;
};

}  // namespace engine
