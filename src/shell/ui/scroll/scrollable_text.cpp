/*
 * Keeps a coloured text log: Append wraps a message to the width last measured by OnFrame, stores
 * the lines and adds them to the text, whose height follows the line count. A change of width
 * affects later messages only.
 */
#include "shell/ui/scroll/scrollable_text.h"

#include "engine/core/core.h"
#include "engine/ui/rect.h"

namespace shell {

COMPONENT(ScrollableText, engine::Component,
          FIELDS(messages, pageCount, textCompoment, widthCharLimit, fontSizeScale, scrollbar, colorFormat),
          METHODS(ClearMessage));

void ScrollableText::OnFrame() {
  const engine::Vec2 rectSize = textCompoment->Get<engine::Rect>()->Size();
  widthCharLimit = static_cast<int>(rectSize.x / std::max(fontSizeScale.x * textCompoment->size, 1.f));
}

void ScrollableText::ClearMessage() {
  if (scrollbar) scrollbar->SetValue(1);
  messages.clear();
  textCompoment->text.clear();
  FitHeight();
}

void ScrollableText::Append(const std::string& message, engine::Color color) {
  // Channels from 0 to 1 become two hex digits each: (1, 0.2, 0, 1) gives #FF3300FF.
  const glm::ivec4 bytes(glm::round(engine::Vec4(color.r, color.g, color.b, color.a) * 255.f));
  const std::string code = fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
  std::vector<std::string> nowMessage = Wrap(message);
  for (std::string& line : nowMessage) {
    // The colour goes in before the line, so a "{0}" within a message is left as it is.
    line =
        messages.emplace_back(engine::ReplaceAll(engine::ReplaceAll(colorFormat, "{0}", code), "{1}", line));
  }
  FitHeight();
  textCompoment->text += "\n" + engine::Join(nowMessage, "\n");
}

std::vector<std::string> ScrollableText::Wrap(const std::string& message) const {
  std::vector<std::string> lines;
  for (const std::string& piece : engine::Split(message, "\n")) {
    // For a blank piece the search gives npos, and adding 1 wraps to 0, so it yields no line.
    std::string_view rest(piece.data(), piece.find_last_not_of(" \t\r") + 1);
    for (std::string indent; !rest.empty(); indent = "    ") {
      // The limit is at least 1 because an empty cut would never shorten the rest. At a limit of
      // 3, "abcdefgh" becomes "abc", "    def" and "    gh".
      const std::string_view line = engine::FirstCharacters(rest, std::max(widthCharLimit, 1));
      lines.push_back(indent.append(line));
      rest.remove_prefix(line.size());
    }
  }
  return lines;
}

void ScrollableText::FitHeight() {
  const int lines = std::max(pageCount, static_cast<int>(messages.size()));
  textCompoment->Get<engine::Rect>()->SetSize(
      engine::UiAxis::Vertical, fontSizeScale.y * textCompoment->size * static_cast<float>(lines));
}

}  // namespace shell
