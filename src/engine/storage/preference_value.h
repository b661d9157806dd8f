#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The new value of each changed key; none for a key that was removed.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

}  // namespace engine
