/*
 * Collects one reader for each settings section, then hands every section of a parsed file to its
 * reader.
 */
#include "engine/platform/settings.h"

namespace engine {
namespace {

/// Filled before main, and constant afterwards.
std::map<std::string, void (*)(const Data&)>& Sections() {
  static std::map<std::string, void (*)(const Data&)> sections;
  return sections;
}

}  // namespace

void detail::RegisterSettings(std::string_view section, void (*read)(const Data&)) {
  Sections()[std::string(section)] = read;
}

void ApplySettings(const Data& settings) {
  std::vector<std::string> names;
  for (const auto& [name, read] : Sections()) names.push_back(name);
  // Must come before the loop: for an unregistered name, Sections()[name] would insert a null
  // function and call it.
  settings.AllowOnly(names);
  for (const auto& [name, values] : settings.Entries()) Sections()[name](values);
}

}  // namespace engine
