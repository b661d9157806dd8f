#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// The blank-separated words of a line of animation text.
std::vector<std::string_view> SplitWords(std::string_view text);

/// Throws std::invalid_argument unless the whole word is a number.
float ReadNumber(std::string_view word);

}  // namespace engine
