/*
 * Turns values into text and back, and offers small operations on strings. The number parsers
 * share ParseNumber, both case functions share ShiftCase, and ReplaceAll is a Split followed by a
 * Join. Changes of case touch only the letters A to Z, and other bytes pass through.
 */
#include "engine/core/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// `std::from_chars` takes no leading plus, so one is removed; "+-5" keeps its plus and fails.
// "12abc" fails because reading stops early, and a number out of range fails through the error
// code. The finite test refuses "inf" and "nan", which are valid input for floating-point types.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && std::isfinite(static_cast<double>(number)) ? std::optional(number) : std::nullopt;
}

std::string ShiftCase(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

// Counts the insertions, deletions and replacements that turn `a` into `b`, with one row instead
// of a table. `row[j]` is the distance from the letters of `a` read so far to the first `j`
// letters of `b`, and `diagonal` saves the value overwritten one step before. For "ab" and "b" the
// row goes from 0 1 to 1 1 to 2 1, so the answer is 1.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t j = 1; j < row.size(); ++j) {
      const size_t replaced = diagonal + (letter != b[j - 1]);
      diagonal = row[j];
      row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(std::int64_t value) { return std::to_string(value); }
// Formatted as a float: widened to double, 0.3f would show its rounding error.
std::string ToText(float value) { return fmt::format("{}", value); }
std::string ToText(double value) { return fmt::format("{}", value); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}
std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) { return ShiftCase(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftCase(text, 'a', 'A'); }
bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

std::string_view FirstCharacters(std::string_view text, int count) {
  const auto end =
      std::ranges::find_if(text, [&](char byte) { return (byte & 0xc0) != 0x80 && count-- <= 0; });
  return {text.begin(), end};
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so it gives the whole text as one piece.
  // "a,,b" gives "a", "" and "b".
  for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

// Inserted text is not searched again, so replacing "a" by "aa" ends. An empty `from` changes
// nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string SuggestNearest(std::string_view name, const std::vector<std::string>& candidates) {
  if (candidates.empty()) return "";
  // The cut at 100 bytes bounds the work for a very long name. On a tie the earlier candidate
  // wins.
  const std::string wanted = ToLower(name.substr(0, 100));
  const auto distance = [&](const std::string& candidate) {
    return EditDistance(wanted, ToLower(candidate));
  };
  return fmt::format("; the nearest is \"{}\"", *std::ranges::min_element(candidates, {}, distance));
}

}  // namespace engine
