#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "promotion/cache/promot_resource_info_loader.h"

namespace engine {
struct WebReply;
}

namespace PromotSystem {

class PromotSystemManagers;

/// Keeps one loader for each medium, and fills a few at a time from the cache or the network.
class DownloadQueue {
 public:
  explicit DownloadQueue(PromotSystemManagers& manager) : manager_(manager) {}

  /// The medium's loader, started (again) unless it is done or under way. Only `forceLoad` makes a new one.
  LoaderPtr GetResourceLoader(bool forceLoad, const PromotResponseResourceInfo* resource);
  bool IsResourceReady(bool forceLoad, const PromotResponseResourceInfo* resource);
  /// Tries a failed download again after a pause.
  void StartReLoadFailResourceDatas(const LoaderPtr& loader);

  /// Cached files that are being read and checked beside the frames.
  int CachedReadsUnderWay() const { return cachedReadsUnderWay_; }

  /// Forgets the downloads that were stopped; with `forceClearAll` the finished ones too.
  void Reset(bool forceClearAll);

 private:
  void StartLoadResourceDatas(const LoaderPtr& loader, float delay = 0);
  engine::Routine LoadResourceDatas(LoaderPtr loader, float delay);
  void EndLoadResourceDatas(const LoaderPtr& loader);
  void StartLoadNextResourceDatas();
  bool HasFreePlace() const;
  bool CheckExpireResourceUrl(const engine::WebReply& reply) const;
  void AddExpireResourceUrl(const LoaderPtr& loader);

  PromotSystemManagers& manager_;
  std::map<PromotResourceType, std::vector<LoaderPtr>> items;
  std::deque<LoaderPtr> inRequestingInfoLoaderList;
  std::deque<LoaderPtr> waitingInfoLoaderList;  ///< failed ones lie here until someone asks for them
  std::vector<LoaderPtr> expiresUrlInfoLoaderList;
  int cachedReadsUnderWay_ = 0;
};

}  // namespace PromotSystem
