#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace PromotSystem {

/// Reads a cached medium and takes its MD5 on a thread of its own, so that no frame waits for a large file.
/// Dropping it leaves the thread to finish by itself.
class CachedRead {
 public:
  /// A file longer than the largest medium is not read.
  CachedRead(std::string path, bool withDigest);

  bool Finished() const { return result_->finished.load(std::memory_order_acquire); }
  /// Once finished: the bytes, empty when the file could not be read.
  std::string TakeBytes() { return std::move(result_->bytes); }
  /// Once finished: their MD5 as lower-case hexadecimal, when it was asked for.
  const std::string& Md5() const { return result_->md5; }

 private:
  struct Result {
    std::atomic<bool> finished = false;
    std::string bytes;
    std::string md5;
  };

  std::shared_ptr<Result> result_ = std::make_shared<Result>();
};

}  // namespace PromotSystem
