#pragma once

#include <string>

#include "engine/ui/button.h"

namespace engine {

class Text;

/// One line of typed text. A tap starts the typing; Enter, or a tap elsewhere, ends it.
class InputField : public Control, public ClickListener {
 public:
  std::string text;
  int maxLength = 200;  ///< in characters
  Ref<Text> label;
  Ref<Object> placeholder;  ///< shown while there is no text
  Event<std::string> onChanged;
  Event<std::string> onEndEdit;

  InputField() { pressScale = 1; }

  bool IsFocused() const { return focused_; }
  void OnClick(const PointerEvent& event) override;

 private:
  void OnFrame() override;
  void OnDisabled() override { focused_ = false; }
  void Type(std::string_view typed);
  void Show();

  bool focused_ = false;
};

}  // namespace engine
