#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The folder of downloaded media. On Android every app of the maker shares it, so neither its files nor
/// the names that the server gives are trusted. Nothing here throws: a failure is logged and gives "".
namespace PromotSystem::PromotCache {

inline constexpr std::size_t kMaxFileBytes = 32 << 20;
inline constexpr std::string_view filePathHead = "file:///";

/// Chosen on first use; ends with "/".
const std::string& CachesDir();
/// The app's own cache folder; ends with "/".
std::string SelfCacheDir();

/// "" for a name that could lead out of the folder, or that no file can have.
std::string GetCacheFullPath(const std::string& fileName);
/// The full path when a regular file of that name is there.
std::string CheckCachesDirFileExitPath(const std::string& fileName);
inline bool CheckCachesDirFileExit(const std::string& fileName) {
  return !CheckCachesDirFileExitPath(fileName).empty();
}

/// Gives the full path.
std::string SaveFileToCachesDir(const std::string& fileName, std::string_view bytes, bool overwrite);
/// Keeps so many of the newest short videos and other media. A limit of 0 or less keeps all.
void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);

}  // namespace PromotSystem::PromotCache
