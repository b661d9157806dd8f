/*
 * Cuts text at spaces and parses single words strictly; the words are views into the caller's
 * text, which must outlive them.
 */
#include "engine/anim/words.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
    // The last word has no space after it, so npos is cut down to the text's size.
    const size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(' ', end);
  }
  return words;
}

float ReadNumber(std::string_view word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // Parsing stops at the first character that does not fit, so "1.5x" gives 1.5 and is caught only
  // by the check of the end.
  if (error != std::errc() || end != word.data() + word.size()) {
    throw std::invalid_argument(fmt::format("expected a number, found \"{}\"", word));
  }
  return number;
}

}  // namespace engine
