/*
 * Runs media loads as coroutines, no more at once than the manager allows. A request passes
 * through GetResourceLoader to StartLoadResourceDatas, which either starts LoadResourceDatas or
 * parks the loader in the waiting list. Each load tries the cached file first and then the
 * network; when it ends it gives up its place before another loader is started. A failed loader
 * goes back to the waiting list and stays there until it is asked for again. Loaders whose address
 * has expired are collected until there are enough of them to run the manager's Init again.
 */
#include "promotion/core/download_queue.h"

#include <algorithm>
#include <memory>

#include "engine/core/lists.h"
#include "engine/net/fetch.h"
#include "promotion/cache/cached_read.h"
#include "promotion/cache/promot_cache.h"
#include "promotion/core/promot_system_managers.h"

namespace PromotSystem {
namespace {

using State = PromotResourceInfoLoaderState;

constexpr float kDownloadTimeoutSeconds = 180;

engine::WebRequest DownloadOf(const PromotResponseResourceInfo& resource) {
  return {.url = resource.url,
          .caFile = engine::RunState<PromotionSettings>().ca_file,
          .maxBytes = PromotCache::kMaxFileBytes,
          .timeoutSeconds = kDownloadTimeoutSeconds};
}

}  // namespace

LoaderPtr DownloadQueue::GetResourceLoader(bool forceLoad, const PromotResponseResourceInfo* resource) {
  if (!resource) return nullptr;
  std::vector<LoaderPtr>& loaders = items[resource->resource_type];
  const auto found = std::ranges::find_if(loaders, [&](const LoaderPtr& loader) {
    return loader->resourceInfo.resource_id == resource->resource_id;
  });
  if (found == loaders.end() && !forceLoad) return nullptr;
  const LoaderPtr loader = found != loaders.end()
                               ? *found
                               : loaders.emplace_back(std::make_shared<PromotResourceInfoLoader>(*resource));
  // The id stays the same when the content changes, so only the checksum shows that the data held
  // is outdated. A load under way notices the reset by its state being None after a wait.
  if (loader->resourceInfo.md5 != resource->md5) loader->ResetInfo(*resource);
  StartLoadResourceDatas(loader);
  return loader;
}

// Asking has a side effect: it starts the load, so the answer is usually false at first and turns
// true on a later call.
bool DownloadQueue::IsResourceReady(bool forceLoad, const PromotResponseResourceInfo* resource) {
  const LoaderPtr loader = GetResourceLoader(forceLoad, resource);
  return loader && loader->state == State::Success;
}

void DownloadQueue::StartReLoadFailResourceDatas(const LoaderPtr& loader) {
  StartLoadResourceDatas(loader, static_cast<float>(manager_.failReconnectDelay));
}

void DownloadQueue::Reset(bool forceClearAll) {
  inRequestingInfoLoaderList.clear();
  waitingInfoLoaderList.clear();
  expiresUrlInfoLoaderList.clear();
  for (auto& [type, loaders] : items) {
    std::erase_if(loaders,
                  [&](const LoaderPtr& loader) { return forceClearAll || loader->state != State::Success; });
  }
}

bool DownloadQueue::HasFreePlace() const {
  // A limit of 0 or less means no limit. With a limit of 3, the fourth loader waits.
  return manager_.maxResourceLoading <= 0 ||
         std::ssize(inRequestingInfoLoaderList) < manager_.maxResourceLoading;
}

void DownloadQueue::StartLoadResourceDatas(const LoaderPtr& loader, float delay) {
  // The list also holds loaders still in their retry pause, so one loader is never run by two
  // routines.
  if (loader->state == State::Success || engine::Holds(inRequestingInfoLoaderList, loader)) return;
  if (HasFreePlace()) {
    std::erase(waitingInfoLoaderList, loader);
    inRequestingInfoLoaderList.push_back(loader);
    manager_.Run(LoadResourceDatas(loader, delay));
  } else {
    // This also takes a failed loader out of Failed, without which StartLoadNextResourceDatas
    // would pass it over.
    loader->state = State::DelayInRequesting;
    engine::AddOnce(waitingInfoLoaderList, loader);
  }
}

engine::Routine DownloadQueue::LoadResourceDatas(LoaderPtr loader, float delay) {
  if (delay > 0) {
    loader->state = State::DelayInRequesting;
    co_await engine::GameSeconds(delay);
  }
  loader->state = State::InRequesting;
  co_await engine::NextFrame();  // even a cached medium never arrives inside the call that asks for it

  bool expired = false;
  for (;;) {
    // Set again on each pass, because a changed medium leaves the state at None, which would
    // otherwise restart the loop forever.
    loader->state = State::InRequesting;
    if (const std::string cached = loader->CachedFileToRead(); !cached.empty()) {
      CachedRead read(cached, !loader->resourceInfo.md5.empty());
      ++cachedReadsUnderWay_;  // and one less however the wait ends, also when the routine is stopped
      // The deleter only counts down; the pointer owns nothing.
      const std::unique_ptr<int, void (*)(int*)> counted(&cachedReadsUnderWay_, [](int* count) { --*count; });
      co_await engine::Until([&read] { return read.Finished(); });
      if (loader->state == State::None) continue;  // the medium has changed meanwhile
      if (loader->TakeCachedData(read.TakeBytes(), read.Md5())) break;
    }
    engine::Fetch download(DownloadOf(loader->resourceInfo));
    co_await download.Done();
    if (loader->state == State::None) continue;
    expired = CheckExpireResourceUrl(download.Reply());
    loader->SetData(download.Reply().error.empty() ? download.Reply().body : "");
    break;
  }

  // The place must be freed first, or at the limit StartLoadNextResourceDatas would find none.
  EndLoadResourceDatas(loader);
  if (expired) {
    AddExpireResourceUrl(loader);
  } else {
    StartLoadNextResourceDatas();
  }
}

void DownloadQueue::EndLoadResourceDatas(const LoaderPtr& loader) {
  std::erase(inRequestingInfoLoaderList, loader);
  if (loader->state == State::Success) {
    manager_.games.AddNewResourceLoad(loader->resourceInfo.resource_type);
  } else {
    waitingInfoLoaderList.push_front(loader);
  }
}

void DownloadQueue::StartLoadNextResourceDatas() {
  std::deque<LoaderPtr>& waiting = waitingInfoLoaderList;
  if (waiting.empty() || !HasFreePlace()) return;
  // Steps over a loader that has just failed: [failed, A, B] becomes [A, B, failed], and A starts.
  if (waiting.size() > 1 && waiting[0]->state == State::Failed && waiting[1]->state != State::Failed) {
    std::rotate(waiting.begin(), waiting.begin() + 1, waiting.end());
  }
  const LoaderPtr next = waiting.front();
  // A failed loader is not restarted from here, since a lasting error would then repeat without a
  // pause.
  if (next->state != State::Failed) StartLoadResourceDatas(next);
}

bool DownloadQueue::CheckExpireResourceUrl(const engine::WebReply& reply) const {
  // The code must be in the error and the key word in the body; either alone counts as an ordinary
  // failure.
  return !reply.error.empty() && reply.error.find(manager_.expireErrorCode) != std::string::npos &&
         reply.body.find(manager_.expireErrorKeyWord) != std::string::npos;
}

void DownloadQueue::AddExpireResourceUrl(const LoaderPtr& loader) {
  expiresUrlInfoLoaderList.push_back(loader);
  if (std::ssize(expiresUrlInfoLoaderList) >= manager_.maxExpiresResourceUrlCount) manager_.Init(false);
}

}  // namespace PromotSystem
