#pragma once

#include <filesystem>

namespace engine {

/// The checkout that this program was built from, which holds content/ and tests/.
std::filesystem::path SourceFolder();
/// The folder of the programs, whose content/ holds what the build makes, such as sounds and
/// the shipped videos.
std::filesystem::path BuildFolder();

}  // namespace engine
