/*
 * Counts the fingers on a control and derives its press motion from the real time of the last
 * change. Nothing is animated by a tween: Prepare works out the depth anew from that time and
 * zooms the brush by it. Clicks are handled apart from this, by Button and Toggle.
 */
#include "engine/ui/button.h"

#include "engine/core/core.h"
#include "engine/ui/brush.h"
#include "engine/ui/rect.h"

namespace engine {

COMPONENT(Control, Component, FIELDS(interactable, pressScale), METHODS(SetInteractable));
COMPONENT(Button, Control, FIELDS(onClick));
COMPONENT(Toggle, Control, FIELDS(isOn, onMark, offMark, exclusive, onChanged), METHODS(SetOn));

namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kReboundDamping = 10;  // a second
constexpr float kReboundSpeed = 26;    // radians a second
constexpr Color kPressedTint{0.88f, 0.88f, 0.92f, 1};

}  // namespace

void Control::OnPointerDown(const PointerEvent&) {
  // Only the first finger down and the last one up restart the motion. A press on a disabled
  // control isn't counted.
  if (IsInteractable(*object) && fingers_++ == 0) changedAt_ = Time().real;
}

void Control::OnPointerUp(const PointerEvent&) {
  // Ignores the release of an uncounted press, so the count can't fall below 0. A control disabled
  // while held still lets go.
  if (IsHeld() && --fingers_ == 0) changedAt_ = Time().real;
}

float Control::Depth() const {
  if (!changedAt_) return 0;
  const auto seconds = static_cast<float>(Time().real - *changedAt_);
  if (IsHeld()) return Clamp01(seconds / kSinkSeconds);
  // Starts at 1 and swings through 0: after 0.12 seconds it is about -0.3.
  return std::exp(-seconds * kReboundDamping) * std::cos(seconds * kReboundSpeed);
}

void Control::Prepare(Brush& brush) const {
  if (!interactable) brush.DrainColor();
  if (pressScale == 1) return;
  // With a pressScale of 0.92, full depth draws at 0.92 and a rebound of -0.3 at 1.024.
  brush.Zoom(BoundsOf(*object).Center(), 1 + (pressScale - 1) * Depth());
  brush.Tint(Lerp(kWhite, kPressedTint, Depth()));
}

void Button::OnClick(const PointerEvent&) {
  if (IsInteractable(*object)) onClick.Raise();
}

void Toggle::SetOn(bool on) {
  // Also lets a click on an exclusive toggle that is already on pass without an event.
  if (isOn == on) return;
  isOn = on;
  ShowMarks();
  // Siblings go off, and raise their events, before this toggle raises its own. They are set to
  // false, so they don't switch others off in turn.
  if (on && exclusive) SwitchOffOthers();
  onChanged.Raise(on);
}

void Toggle::OnClick(const PointerEvent&) {
  if (IsInteractable(*object)) SetOn(!isOn || exclusive);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
}

void Toggle::SwitchOffOthers() {
  // Needs a parent. Sibling toggles go off whether or not they are exclusive themselves.
  for (const Ref<Object>& sibling : object->Parent()->Children()) {
    Toggle* other = sibling ? sibling->Find<Toggle>() : nullptr;
    if (other && other != this) other->SetOn(false);
  }
}

}  // namespace engine
