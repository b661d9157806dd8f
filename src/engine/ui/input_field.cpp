/*
 * A click gives the field focus; while it has focus, each frame runs the typed text through an
 * edit, then decides whether focus stays. Enter, a touch that begins outside the field or
 * disabling ends it, and the first two also raise onEndEdit. Label and placeholder are refreshed
 * every frame, focused or not.
 */
#include "engine/ui/input_field.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace engine {

COMPONENT(InputField, Control, FIELDS(text, maxLength, label, placeholder, onChanged, onEndEdit));

void InputField::OnClick(const PointerEvent&) { focused_ = IsInteractable(*object); }

void InputField::OnFrame() {
  if (focused_) {
    Type(Input().TypedText());
    const auto tapsElsewhere = [this](const TouchEvent& touch) {
      if (touch.phase != TouchPhase::Began) return false;
      const Ref<Object> hit = UiObjectAt(touch.position);
      return !hit || !hit->IsWithin(*object);
    };
    focused_ = !Input().WentDown(Key::Enter) && std::ranges::none_of(Input().TouchChanges(), tapsElsewhere);
    // This frame's typing has already been applied, so listeners get the final text.
    if (!focused_) onEndEdit.Raise(text);
  }
  Show();
}

void InputField::Type(std::string_view typed) {
  std::string edited = text;
  for (const char byte : typed) {
    if (byte != '\b') {
      edited += byte;
    } else if (!edited.empty()) {
      // A backspace takes a whole character, not a byte: "aé" has three bytes and is cut to one.
      edited.resize(Utf8PrefixBytes(edited, Utf8Length(edited) - 1));
    }
  }
  edited.resize(Utf8PrefixBytes(edited, static_cast<size_t>(maxLength)));
  if (std::exchange(text, edited) != edited) onChanged.Raise(text);
}

void InputField::Show() {
  const bool showsCaret = focused_ && std::fmod(Time().real, 1.0) < 0.6;
  label->markup = false;
  label->text = showsCaret ? text + "|" : text;
  if (placeholder) placeholder->SetActive(text.empty() && !focused_);
}

}  // namespace engine
