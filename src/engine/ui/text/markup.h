#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One character or icon of a text, with the colour that its tags give it.
struct Letter {
  char32_t character = 0;
  std::string icon;  // set for an icon, in place of the character
  std::optional<Color> color;
};

/// Decodes UTF-8. Each damaged byte becomes the replacement character.
std::vector<Letter> ReadPlainText(std::string_view text);

/// Also reads `<color=#RRGGBB[AA]>...</color>` and `<icon=name>`. A faulty or unclosed tag stays as text.
std::vector<Letter> ReadMarkup(std::string_view text);

/// What a player reads: the text without its tags and icons.
std::string StripMarkup(std::string_view text);

/// How many bytes the first `count` characters take.
size_t Utf8PrefixBytes(std::string_view text, size_t count);
size_t Utf8Length(std::string_view text);

}  // namespace engine
