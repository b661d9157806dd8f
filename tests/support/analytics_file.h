#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/data.h"

namespace test {

/// The names of the analytics events that have reached the file in a data folder, oldest first.
inline std::vector<std::string> SentEvents(const std::filesystem::path& dataFolder) {
  std::vector<std::string> names;
  std::ifstream file(dataFolder / "analytics.jsonl");
  for (std::string line; std::getline(file, line);)
    names.push_back(engine::ParseJson(line)["event"].AsText());
  return names;
}

}  // namespace test
