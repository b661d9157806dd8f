#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers. None of them depends on the locale.
namespace engine {

/// "True" or "False".
std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(std::int64_t value);
/// The shortest text that reads back as the same number: "0.3", "1".
std::string ToText(float value);
std::string ToText(double value);

/// The whole text, less surrounding white space, must be the value.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
/// At most `count` whole characters of UTF-8 text.
std::string_view FirstCharacters(std::string_view text, int count);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The tail of an error message that names the candidate nearest to `name`; empty without candidates.
std::string SuggestNearest(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace engine
