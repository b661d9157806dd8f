#pragma once

#include <memory>
#include <string>

#include "promotion/cache/loader_state.h"
#include "promotion/net/game_info.h"

namespace engine {
struct Sprite;
}

namespace PromotSystem {

/// One medium on its way from the server or the cache to a view.
class PromotResourceInfoLoader {
 public:
  explicit PromotResourceInfoLoader(PromotResponseResourceInfo resource)
      : resourceInfo(std::move(resource)) {}

  PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
  PromotResponseResourceInfo resourceInfo;

  /// Logs a mismatch.
  static bool CheckMd5(const std::string& bytes, const std::string& md5);

  bool InRequesting() const { return IsUnderWay(state); }
  /// Null until the medium has arrived. Bytes that are no picture fail the loader.
  std::shared_ptr<engine::Sprite> GetSprite();
  /// The cached file; "" until the medium has arrived, and when it could not be cached.
  const std::string& GetFilePath();
  std::string GetCachesDirFilePath() const;
  std::string ToString() const;

  /// Starts over with a medium that has changed.
  void ResetInfo(const PromotResponseResourceInfo& resource);
  /// The cached file to read in place of a download: "" when there is none, or it has proved damaged.
  std::string CachedFileToRead() const;
  /// Succeeds with the cached file's bytes, unless they are empty or outdated. `md5` is their digest.
  bool TakeCachedData(std::string bytes, const std::string& md5);
  /// Succeeds with downloaded bytes and caches them, or fails when they are empty or not the medium's.
  void SetData(const std::string& bytes);

 private:
  bool Matches(const std::string& bytes) const;
  void Fail(const std::string& error);

  std::string data;
  std::shared_ptr<engine::Sprite> _sprite;
  std::string _filePath;
  bool cachedFileIsDamaged_ = false;  ///< without a digest, only decoding shows it
};

using LoaderPtr = std::shared_ptr<PromotResourceInfoLoader>;

}  // namespace PromotSystem
