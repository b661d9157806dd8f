#include "promotion/core/broadcasts.h"

#include <algorithm>

#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {
namespace {

void RequestPromotBroadcastsFail(const std::string& failInfo) {
  PromotDebug::LogError("RequestPromotBroadcastsFail:" + failInfo);
}

}  // namespace

void Broadcasts::RequestPromotBroadcastsFromServer() {
  if (!manager_.RequireCountryAndLang("RequestPromotBroadcastsFromServer")) return;
  manager_.Run(manager_.server.RequestGameBroadcastList(
      manager_.flags.promotFlag.game_id, manager_.lang(),
      {std::bind_front(&Broadcasts::RequestPromotBroadcastsSuccess, this), RequestPromotBroadcastsFail}));
}

void Broadcasts::RequestPromotBroadcastsSuccess(const PromotResponseBodyGameBroadcasts& result) {
  PromotDebug::PrintMessage("RequestPromotBroadcastsSuccess:" + result.ResponeState());
  _promotBroadcasts.clear();
  for (const PromotResponseBroadcastInfo& broadcast : result.result) {
    if (broadcast.PromotesGame() && broadcast.game.game_id == manager_.flags.promotFlag.game_id) {
      PromotDebug::LogWarning("Cull target Broadcast Game is current runing game:" +
                              broadcast.game.ToString());
    } else {
      _promotBroadcasts.push_back(std::make_shared<PromotResponseBroadcastInfo>(broadcast));
    }
  }
  CullInstallBroadcastGame();
  std::ranges::stable_sort(_promotBroadcasts, {}, &PromotResponseBroadcastInfo::sort);
  GetPromotBroadcastInfo(nullptr);  // starts the downloads of those that are only media
}

void Broadcasts::CullInstallBroadcastGame() {
  if (!manager_.cullInstalledGames()) return;
  std::erase_if(_promotBroadcasts, [this](const BroadcastPtr& broadcast) {
    if (!broadcast->PromotesGame() || !manager_.IsInstalled(broadcast->game.url)) return false;
    PromotDebug::LogWarning("Cull installed Broadcast Game " + broadcast->game.ToString());
    return true;
  });
}

BroadcastPtr Broadcasts::GetPromotBroadcastInfo(const BroadcastPtr& shown,
                                                const std::vector<PromotBroadcastType>& displayTypes) {
  std::vector<BroadcastPtr> ready;
  std::ranges::copy_if(_promotBroadcasts, std::back_inserter(ready), [&](const BroadcastPtr& broadcast) {
    return PromotResponseBroadcastInfo::CheckContainInDisplayTypes(displayTypes,
                                                                   broadcast->CheckBroadcastType()) &&
           IsReady(*broadcast);
  });
  if (ready.empty()) return nullptr;
  const auto current = std::ranges::find(ready, shown);
  return current == ready.end() || current + 1 == ready.end() ? ready.front() : *(current + 1);
}

bool Broadcasts::IsReady(const PromotResponseBroadcastInfo& broadcast) {
  if (broadcast.CheckBroadcastType() != PromotBroadcastType::MediaOnly) return true;
  const auto isDownloaded = [this](const std::optional<PromotResponseResourceInfo>& medium) {
    return medium && manager_.downloads.IsResourceReady(true, &*medium);
  };
  return isDownloaded(broadcast.imageResourceInfo()) || isDownloaded(broadcast.videoResourceInfo());
}

}  // namespace PromotSystem
