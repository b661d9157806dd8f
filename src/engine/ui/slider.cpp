/*
 * Turns a pointer's place on a track into a value, and a value into the anchors of a handle and a
 * fill. The base class holds the value, its change event and the geometry of the four directions;
 * the derived classes decide which values are allowed and how they look. SetValue raises the
 * event, while a value written straight into the field is merely shown at the next draw.
 */
#include "engine/ui/slider.h"

#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace engine {

ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
COMPONENT(TrackControl, Control, FIELDS(value, direction, handle, onChanged), METHODS(SetValue));
COMPONENT(Slider, TrackControl, FIELDS(minValue, maxValue, fill));
COMPONENT(Scrollbar, TrackControl, FIELDS(size, targetGraphic));

UiAxis TrackControl::Axis() const {
  // Relies on the order of the enumerators: both horizontal directions come first.
  return direction <= TrackDirection::RightToLeft ? UiAxis::Horizontal : UiAxis::Vertical;
}

bool TrackControl::IsReversed() const {
  return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
}

void TrackControl::SetValue(float wanted) {
  // NaN is turned away first, since it equals nothing and the test for a change would be
  // meaningless.
  if (std::isnan(wanted) || Allowed(wanted) == value) return;
  value = Allowed(wanted);
  ShowValue();
  onChanged.Raise(value);
}

float TrackControl::ShareAt(const PointerEvent& event) const {
  const Object& track = handle ? *handle->object->Parent() : *object;
  const Box2 bounds = BoundsOf(track);
  const int axis = IndexOf(Axis());
  const float share = InverseLerp(bounds.min[axis], bounds.max[axis], event.PositionIn(track)[axis]);
  return IsReversed() ? 1 - share : share;
}

void TrackControl::Span(const Ref<Rect>& part, float from, float to) const {
  if (!part) return;
  Anchors anchors = part->anchor;
  // Reversal also swaps the two ends, so min stays below max: 0.2 to 0.5 becomes 0.5 to 0.8.
  anchors.min[IndexOf(Axis())] = IsReversed() ? 1 - to : from;
  anchors.max[IndexOf(Axis())] = IsReversed() ? 1 - from : to;
  part->SetAnchors(anchors);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  // The base class goes first because OnDrag does nothing unless the control is held.
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsHeld()) SetValue(Lerp(minValue, maxValue, ShareAt(event)));
}

void Slider::ShowValue() {
  const float share = InverseLerp(minValue, maxValue, value);
  Span(fill, 0, share);
  Span(handle, share, share);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  constexpr Color kHeldTint{0.8f, 0.8f, 0.8f, 1};
  Control::OnPointerDown(event);
  // Remembering where the handle was gripped keeps it from jumping under the pointer. With size
  // 0.2 and value 0.5 it starts at 0.4; a press at 0.45 gives grip 0.05, and dragging to 0.65
  // gives (0.65 - 0.05) / 0.8 = 0.75.
  grip_ = ShareAt(event) - HandleStart();
  // A press beside the handle brings its middle to the pointer.
  if (grip_ < 0 || grip_ > size) grip_ = size / 2;
  OnDrag(event);
  // A second press finds a stored colour and leaves it alone; otherwise the darkened tint would be
  // kept as the resting colour.
  if (IsHeld() && targetGraphic && !restingColor_) {
    restingColor_ = std::exchange(targetGraphic->color, targetGraphic->color * kHeldTint);
  }
}

void Scrollbar::OnPointerUp(const PointerEvent& event) {
  Control::OnPointerUp(event);
  if (targetGraphic && restingColor_) targetGraphic->color = *std::exchange(restingColor_, std::nullopt);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // A handle that fills the track has no way to go, and its divisor would be 0.
  if (IsHeld() && size < 1) SetValue((ShareAt(event) - grip_) / (1 - size));
}

void Scrollbar::ShowValue() { Span(handle, HandleStart(), HandleStart() + size); }

}  // namespace engine
