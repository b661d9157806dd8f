#include "services/demo/log_application_path.h"

#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/platform/content_folders.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "promotion/cache/promot_cache.h"
#include "services/log_time.h"

namespace services {

COMPONENT(LogApplicationPath, engine::Component, FIELDS(timeFormat, timeText, infoText, ItemPaths),
          METHODS(LogApplicationPathInfo, AsppendInfo, TryToCacheItem, OpenCacheFolder, Reload, Quit));

using engine::TheDevice;
using PromotSystem::PromotCache::CachesDir;
using PromotSystem::PromotCache::SaveFileToCachesDir;

void LogApplicationPath::OnFrame() {
  if (timeText) timeText->text = engine::ReplaceAll(timeFormat, "{0}", engine::ToText(RealTime()));
}

void LogApplicationPath::LogApplicationPathInfo() {
  if (infoText) infoText->text.clear();
  AsppendInfo("CachesDir:             \n  " + CachesDir());
  AsppendInfo("\ndataPath:           \n  " + engine::BuildFolder().string());
  AsppendInfo("\ntemporaryCachePath: \n  " + TheDevice().CacheFolder().string());
  AsppendInfo("\npersistentDataPath: \n  " + TheDevice().PersistentFolder().string());
  AsppendInfo("\nstreamingAssetsPath:\n  " + TheDevice().StreamingFolder().string());
}

void LogApplicationPath::AsppendInfo(const std::string& text) {
  const std::string line = fmt::format("{} ->Time  {}", text, RealTime());
  if (!infoText) return engine::LogError("{}", line);
  infoText->text += "\n" + line;
}

engine::Routine LogApplicationPath::WriteItemToCache(std::vector<std::string> names) {
  AsppendInfo(fmt::format("Start ToCache Item Count:{}", names.size()));
  for (const std::string& name : names) {
    co_await engine::EndOfFrame();
    const std::string path = engine::files::Join(TheDevice().StreamingFolder().string(), name);
    AsppendInfo("WriteItemToCache:  " + name);
    AsppendInfo("WriteItemToCache:  " + path);
    co_await engine::EndOfFrame();
    CopyToCache(name, path);
  }
  AsppendInfo(fmt::format("End ToCache Item Count:{}", names.size()));
}

void LogApplicationPath::CopyToCache(const std::string& name, const std::string& path) {
  try {
    const std::string bytes = engine::files::Read(path);
    if (engine::Contains(CachesDir(), TheDevice().StreamingFolder().string()))
      return AsppendInfo("Ignore Same streamingAssetsPath:");
    AsppendInfo("Write ToCache File :" + SaveFileToCachesDir(name, bytes, /*overwrite=*/false));
  } catch (const engine::files::Error& failure) {
    AsppendInfo(fmt::format("Write ToCache File Error:{}", failure.what()));
  }
}

void LogApplicationPath::OpenCacheFolder() { TheDevice().OpenOwnAddress("file://" + CachesDir()); }

void LogApplicationPath::Reload() { engine::LoadScene(engine::SceneName()); }

void LogApplicationPath::Quit() { engine::RequestQuit(); }

}  // namespace services
