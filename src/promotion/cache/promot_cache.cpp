#include "promotion/cache/promot_cache.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "promotion/net/promot_debug.h"
#include "promotion/net/promot_enums.h"

namespace PromotSystem::PromotCache {
namespace {

namespace files = engine::files;

constexpr std::size_t kMaxNameBytes = 255;
constexpr const char* kFolderName = "cachePromot/";

std::string SharedFolder() {
  const std::string own = SelfCacheDir();
  if (engine::TheDevice().system != engine::Device::System::Android) return own;
  return own.substr(0, own.find("Android")) + kFolderName;
}

bool CanUse(const std::string& folder) {
  const char* problem = ". CreateDirectory Access Denied! --> Use Self Cache Folder:";
  try {
    files::CreateFolder(folder);
    problem = ". GetFiles Access Denied! --> Use Self Cache Folder:";
    files::List(folder);
    return true;
  } catch (const files::Error& failure) {
    PromotDebug::LogError("PromotCache --> Common CacheFolder:" + SharedFolder() + problem + SelfCacheDir() +
                          "-> " + failure.what());
    return false;
  }
}

std::string ChooseFolder() {
  const std::string candidates[] = {SharedFolder(), SelfCacheDir() + kFolderName, SelfCacheDir()};
  const auto usable = std::ranges::find_if(candidates, CanUse);
  const std::string chosen = usable == std::end(candidates) ? SelfCacheDir() : *usable;
  PromotDebug::LogWarning("PromotCache.CachesDir:" + chosen);
  return chosen;
}

struct Folder {
  std::string _CachesDir = ChooseFolder();
};

bool IsSafeName(const std::string& name) {
  const auto isControl = [](unsigned char letter) { return letter < 0x20 || letter == 0x7F; };
  return files::IsPlainName(name) && name.size() <= kMaxNameBytes && std::ranges::none_of(name, isControl);
}

/// The type of medium that a file is named for; nothing for a file that the cache did not name.
std::optional<PromotResourceType> TypeOfFile(const std::string& name) {
  for (const auto& type : engine::EnumOf(typeid(PromotResourceType)).entries) {
    if (name.starts_with(engine::ToText(type.value) + "_"))
      return static_cast<PromotResourceType>(type.value);
  }
  return std::nullopt;
}

void ClampFileCount(std::vector<files::Entry> entries, int maxCount) {
  if (maxCount <= 0) return;
  std::ranges::sort(entries, std::greater(), &files::Entry::lastWrite);
  for (; std::ssize(entries) > maxCount; entries.pop_back()) {
    const files::Entry& oldest = entries.back();
    PromotDebug::PrintMessage(fmt::format("Delete Cache File{} -> {}", oldest.name, oldest.lastAccess));
    PromotDebug::Guard("Delete Cache File Error:", [&] { files::Delete(oldest.path); });
  }
}

}  // namespace

const std::string& CachesDir() { return engine::RunState<Folder>()._CachesDir; }

std::string SelfCacheDir() { return engine::TheDevice().CacheFolder().string() + "/"; }

std::string GetCacheFullPath(const std::string& fileName) {
  return IsSafeName(fileName) ? CachesDir() + fileName : "";
}

std::string CheckCachesDirFileExitPath(const std::string& fileName) {
  const std::string path = GetCacheFullPath(fileName);
  std::error_code missing;
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, missing)) ? path : "";
}

std::string SaveFileToCachesDir(const std::string& fileName, std::string_view bytes, bool overwrite) {
  const std::string path = GetCacheFullPath(fileName);
  if (path.empty()) {
    PromotDebug::LogError("SaveFileToCachesDir " + fileName +
                          " ExceptionType Name --> Error:not a plain name");
    return "";
  }
  try {
    if (overwrite || !CheckCachesDirFileExit(fileName)) files::Write(path, bytes);
    return path;
  } catch (const files::Error& failure) {
    PromotDebug::LogError(
        fmt::format("SaveFileToCachesDir WriteAllBytes :{}-> bytes:{} ExceptionType {} --> Error:{}", path,
                    bytes.size(), engine::TypeName(typeid(failure)), failure.what()));
    return "";
  }
}

void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
  std::vector<files::Entry> videos;
  std::vector<files::Entry> images;
  PromotDebug::Guard("ClaimCachesDirFiles Error:", [&] {
    for (const files::Entry& file : files::List(CachesDir())) {
      if (const auto type = TypeOfFile(file.name)) {
        (type == PromotResourceType::ShortVideo ? videos : images).push_back(file);
      }
    }
  });
  PromotDebug::PrintMessage(fmt::format("Video Count:{} maxVideoCount:{}", videos.size(), maxVideoCount));
  ClampFileCount(std::move(videos), maxVideoCount);
  PromotDebug::PrintMessage(fmt::format("Image Count:{} maxImageCount:{}", images.size(), maxImageCount));
  ClampFileCount(std::move(images), maxImageCount);
}

}  // namespace PromotSystem::PromotCache
