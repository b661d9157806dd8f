#include "promotion/cache/promot_resource_info_loader.h"

#include "engine/core/core.h"
#include "engine/net/digest.h"
#include "engine/render/texture.h"
#include "promotion/cache/promot_cache.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

ENUM(PromotResourceInfoLoaderState, None, InRequesting, Success, Failed, DelayInRequesting);

using State = PromotResourceInfoLoaderState;

namespace {

bool SameMd5(const std::string& actual, const std::string& md5) {
  if (actual != md5) PromotDebug::LogWarning(fmt::format("FileMD5:{0}, current md5 {1}", md5, actual));
  return actual == md5;
}

}  // namespace

bool PromotResourceInfoLoader::CheckMd5(const std::string& bytes, const std::string& md5) {
  return SameMd5(engine::Md5Hex(bytes), md5);
}

std::shared_ptr<engine::Sprite> PromotResourceInfoLoader::GetSprite() {
  if (_sprite || state != State::Success) return _sprite;
  _sprite = engine::Sprite::Of(engine::Texture::FromBytes(data));
  if (!_sprite) {
    cachedFileIsDamaged_ = true;
    Fail(resourceInfo.url + "except :" + "not a PNG or JPEG of a bearable size");
  }
  return _sprite;
}

const std::string& PromotResourceInfoLoader::GetFilePath() {
  if (_filePath.empty() && state == State::Success) _filePath = GetCachesDirFilePath();
  return _filePath;
}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
  return PromotCache::CheckCachesDirFileExitPath(resourceInfo.GetCacheFileName());
}

std::string PromotResourceInfoLoader::ToString() const {
  return fmt::format("({0},{1})", resourceInfo.resource_id, engine::EnumName(state));
}

void PromotResourceInfoLoader::ResetInfo(const PromotResponseResourceInfo& resource) {
  *this = PromotResourceInfoLoader(resource);
}

std::string PromotResourceInfoLoader::CachedFileToRead() const {
  return cachedFileIsDamaged_ ? "" : GetCachesDirFilePath();
}

bool PromotResourceInfoLoader::TakeCachedData(std::string bytes, const std::string& md5) {
  if (bytes.empty() || !(resourceInfo.md5.empty() || SameMd5(md5, resourceInfo.md5))) return false;
  data = std::move(bytes);
  state = State::Success;
  return true;
}

void PromotResourceInfoLoader::SetData(const std::string& bytes) {
  if (bytes.empty())
    return Fail(fmt::format("Error downLoad Data, resourceInfo:({0}) ", resourceInfo.Info()));
  if (!Matches(bytes)) return Fail("Error Data File MD5" + resourceInfo.ToString());
  data = bytes;
  // A medium is downloaded only when the cached file is of no use, so that is replaced.
  _filePath = PromotCache::SaveFileToCachesDir(resourceInfo.GetCacheFileName(), data, true);
  state = State::Success;
}

bool PromotResourceInfoLoader::Matches(const std::string& bytes) const {
  return resourceInfo.md5.empty() || CheckMd5(bytes, resourceInfo.md5);
}

void PromotResourceInfoLoader::Fail(const std::string& error) {
  PromotDebug::LogError(error);
  data.clear();
  _filePath.clear();
  state = State::Failed;
}

}  // namespace PromotSystem
