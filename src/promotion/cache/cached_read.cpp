#include "promotion/cache/cached_read.h"

#include <exception>
#include <filesystem>
#include <thread>

#include "engine/net/digest.h"
#include "engine/storage/files.h"
#include "promotion/cache/promot_cache.h"

namespace PromotSystem {

CachedRead::CachedRead(std::string path, bool withDigest) {
  // The thread touches nothing but its own result: no log, no world.
  std::thread([result = result_, path = std::move(path), withDigest] {
    try {
      if (std::filesystem::file_size(path) <= PromotCache::kMaxFileBytes)
        result->bytes = engine::files::Read(path);
      if (withDigest && !result->bytes.empty()) result->md5 = engine::Md5Hex(result->bytes);
    } catch (const std::exception&) {
      result->bytes.clear();
    }
    result->finished.store(true, std::memory_order_release);
  }).detach();
}

}  // namespace PromotSystem
