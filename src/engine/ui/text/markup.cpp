/*
 * Reads UTF-8 text, with or without tags, into letters that carry their colour or icon. One reader
 * walks the markup for both the letters and the stripped text, so the two agree on what counts as
 * a tag. Anything that is not a well-formed tag comes out as ordinary characters, and damaged
 * bytes become replacement characters, so reading always moves forward and does not fail.
 */
#include "engine/ui/text/markup.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kColorEnd = "</color>";

struct Decoded {
  char32_t character;
  size_t bytes;
};

// Needs at least one byte. Damage uses up a single byte, so reading resumes at the very next one.
Decoded DecodeFirst(std::string_view text) {
  constexpr Decoded kDamaged{U'\uFFFD', 1};
  constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<uint8_t>(text[0]);
  // The leading ones of the first byte give the length; none means ASCII, and a single one marks a
  // continuation byte that cannot start a character.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) return {lead, 1};
  if (length == 1 || length > 4 || length > text.size()) return kDamaged;
  // Keeps the payload bits of the first byte. E2 82 AC has length 3 and starts with 2; six bits
  // from each further byte make it 20AC, the euro sign.
  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kDamaged;
    character = character << 6 | (byte & 0x3F);
  }
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses characters written with more bytes than they need, such as C0 80 for 0.
  if (character < kLowestOfLength[length] || character > 0x10FFFF || isSurrogate) return kDamaged;
  return {character, length};
}

std::optional<Color> ReadColor(std::string_view text) {
  constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"red", "#e8382f"}, {"green", "#1fa338"}, {"blue", "#1f6fe0"}, {"yellow", "#ffc81f"}};
  for (const auto& [name, digits] : kNamed) {
    if (text == name) text = digits;
  }
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  uint32_t rgba = 0;
  // Parsing must reach the very end, so a digit that is not hexadecimal spoils the whole colour.
  if (std::from_chars(text.begin() + 1, text.end(), rgba, 16).ptr != text.end()) return std::nullopt;
  // Six digits get full opacity: #FF8000 becomes FF8000FF.
  if (text.size() == 7) rgba = rgba << 8 | 0xFF;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// Walks a text, keeping the stack of open colour tags.
class MarkupReader {
 public:
  explicit MarkupReader(std::string_view text) : rest_(text) {}

  /// Calls `visit(letter, bytes)`; an icon has no bytes.
  void ForEachLetter(auto visit) {
    while (!rest_.empty()) {
      if (TakeColorTag()) continue;
      // The innermost open tag decides the colour.
      const auto color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
      if (const auto icon = TagValue("<icon=")) {
        visit(Letter{0, std::string(*icon), color}, std::string_view());
        SkipTag();
      } else {
        const Decoded next = DecodeFirst(rest_);
        visit(Letter{next.character, {}, color}, rest_.substr(0, next.bytes));
        rest_.remove_prefix(next.bytes);
      }
    }
  }

 private:
  std::optional<std::string_view> TagValue(std::string_view opening) const {
    constexpr size_t kLongestValue = 48;
    if (!rest_.starts_with(opening)) return std::nullopt;
    // The closing bracket must lie within these 48 bytes, so a value has 1 to 47. Beyond that the
    // opening is taken as plain text.
    const std::string_view after = rest_.substr(opening.size(), kLongestValue);
    const size_t end = after.find('>');
    if (end == 0 || end == after.npos) return std::nullopt;
    return after.substr(0, end);
  }

  bool TakeColorTag() {
    const auto value = TagValue("<color=");
    const auto color = value ? ReadColor(*value) : std::nullopt;
    // An opening tag counts only if an end tag follows somewhere; otherwise it is shown as typed.
    // The same goes for an end tag with nothing open.
    if (color && rest_.find(kColorEnd) != rest_.npos) {
      colors_.push_back(*color);
    } else if (!colors_.empty() && rest_.starts_with(kColorEnd)) {
      colors_.pop_back();
    } else {
      return false;
    }
    SkipTag();
    return true;
  }

  // Call it only where a closing bracket is known to follow. Without one, find gives npos, the sum
  // wraps to 0 and nothing is removed.
  void SkipTag() { rest_.remove_prefix(rest_.find('>') + 1); }

  std::string_view rest_;
  std::vector<Color> colors_;
};

}  // namespace

std::vector<Letter> ReadPlainText(std::string_view text) {
  std::vector<Letter> letters;
  while (!text.empty()) {
    const Decoded next = DecodeFirst(text);
    letters.push_back({next.character, {}, {}});
    text.remove_prefix(next.bytes);
  }
  return letters;
}

std::vector<Letter> ReadMarkup(std::string_view text) {
  std::vector<Letter> letters;
  MarkupReader(text).ForEachLetter(
      [&](Letter letter, std::string_view) { letters.push_back(std::move(letter)); });
  return letters;
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  // Copies the source bytes rather than encoding the letters again, so damaged bytes stay as they
  // were and icons leave nothing behind.
  MarkupReader(text).ForEachLetter([&](const Letter&, std::string_view bytes) { plain += bytes; });
  return plain;
}

size_t Utf8PrefixBytes(std::string_view text, size_t count) {
  size_t bytes = 0;
  // Stops at the end of the text, so a count that is too large gives its whole length. One letter
  // of "é1" takes 2 bytes.
  for (; count > 0 && bytes < text.size(); --count) bytes += DecodeFirst(text.substr(bytes)).bytes;
  return bytes;
}

size_t Utf8Length(std::string_view text) { return ReadPlainText(text).size(); }

}  // namespace engine
