/*
 * Returns two folder paths that macros fix at compile time.
 */
#include "engine/platform/content_folders.h"

namespace engine {

std::filesystem::path SourceFolder() { return SOURCE_FOLDER; }
std::filesystem::path BuildFolder() { return BUILD_FOLDER; }

}  // namespace engine
