// Which promoted games have their media, and which one a view shows next.

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/core/promoted_games.h"

namespace PromotSystem {
namespace {

// Picks at random, avoiding the game now shown. The list is passed by value, so removing that game
// leaves the caller's list whole. A single game is returned even if it is the one shown.
GamePtr GetRandomGamsInfo(GameList games, const GamePtr& shown) {
  if (games.size() < 2) return games.empty() ? nullptr : games.front();
  if (!PromotResponseGameInfo::IsNullOrEmpty(shown.get())) {
    if (const int index = FindGameInfoListIndex(games, shown->game_id); index >= 0) {
      games.erase(games.begin() + index);
    }
  }
  const int count = static_cast<int>(games.size());
  // The remainder keeps the index in range: with 3 games, a draw of 250 gives index 1. The count
  // can't be 0, since at least two games came this far and at most one was removed.
  return games[engine::Random().Int(0, count * 100) % count];
}

bool ContainOneTargetResourceType(const ResourceTypes& types, const ResourceTypes& wanted) {
  return std::ranges::find_first_of(types, wanted) != types.end();
}

}  // namespace

PromotedGames::Kind PromotedGames::Banner() {
  // The -1 lifts the preload limit, so media are loaded for every banner candidate.
  return {manager_.promotBannerResourceTypes, promotGames, promotBannerResourceReadyGames, -1};
}

PromotedGames::Kind PromotedGames::Interstitial() {
  return {manager_.promotInterstitialResourceTypes, promotInterstitialGames,
          promotInterstitialResourceReadyGames, manager_.preLoadPromotInterstitialResourceCount};
}

PromotedGames::Kind PromotedGames::FullScreen() {
  return {manager_.promotFullScreenInterstitialResourceTypes, promotFullScreenInterstitialGames,
          promotFullScreenInterstitialResourceReadyGames, manager_.preLoadPromotInterstitialResourceCount};
}

PromotedGames::Kind PromotedGames::Video() {
  return {manager_.promotVideoResourceTypes, promotVideoGames, promotVideoResourceReadyGames,
          manager_.preLoadPromotInterstitialResourceCount};
}

PromotedGames::Kind PromotedGames::CheckTargetTypeGroup(ReadyInfoPtr& entry, ResourceTypes& types) {
  // The caller keeps the entry between calls, so the search is repeated only when its types have
  // changed.
  if (!entry || entry->resourceTypes != types) entry = ChechAndGetPromotGameReadyInfo(types);
  return {types, promotGames, entry->resourceReadyGames, manager_.preLoadPromotInterstitialResourceCount};
}

PromotedGames::ReadyInfoPtr PromotedGames::ChechAndGetPromotGameReadyInfo(ResourceTypes& types) {
  // Sorts the caller's own list, so that the same types in another order find the same entry and
  // share its ready games.
  std::ranges::sort(types);
  auto& entries = unSpeicalItemResourceReadyInfoList;
  const auto found = std::ranges::find(entries, types, &PromotResourceReadyInfo::resourceTypes);
  if (found != entries.end()) return *found;
  return entries.emplace_back(std::make_shared<PromotResourceReadyInfo>(PromotResourceReadyInfo{types}));
}

bool PromotedGames::IsPromotResourceReady(ReadyInfoPtr& entry, ResourceTypes& types) {
  // Without types, every game would pass as ready, because there would be no medium to miss.
  return !types.empty() && IsPromotReady(CheckTargetTypeGroup(entry, types));
}

bool PromotedGames::IsPromotResourceReady(int gameCount, const ResourceTypes& types) {
  int readyCount = 0;
  for (const GamePtr& game : promotGames) {
    // Stops at the game that completes the count, so downloads for later games are not started
    // here. With a count of 2 and only the first and third games ready, the third gives true.
    if (IsResourceReady(true, *game, types) && ++readyCount >= gameCount) return true;
  }
  return false;
}

GamePtr PromotedGames::GetPromotBannerInfo(const GamePtr& shown, bool requireReady) {
  return GetPromotInfo(Banner(), shown, requireReady);
}

GamePtr PromotedGames::GetPromotInterstitialInfo(const GamePtr& shown, bool requireReady) {
  return GetPromotInfo(Interstitial(), shown, requireReady);
}

GamePtr PromotedGames::GetPromotFullScreenInterstitialInfo(const GamePtr& shown, bool requireReady) {
  return GetPromotInfo(FullScreen(), shown, requireReady);
}

GamePtr PromotedGames::GetPromotVideoInfo(const GamePtr& shown, bool requireReady) {
  return GetPromotInfo(Video(), shown, requireReady);
}

GamePtr PromotedGames::GetPromotResourceInfo(ReadyInfoPtr& entry, ResourceTypes& types, const GamePtr& shown,
                                             bool requireReady) {
  return GetPromotInfo(CheckTargetTypeGroup(entry, types), shown, requireReady);
}

bool PromotedGames::IsPromotReady(const Kind& kind) {
  if (!manager_.flags.enablePromot()) return false;
  // One ready game is enough for a yes, so a list that has any is not checked again here.
  if (kind.ready.empty()) CheckResourceReady(kind);
  return !kind.ready.empty();
}

GamePtr PromotedGames::GetPromotInfo(const Kind& kind, const GamePtr& shown, bool requireReady) {
  CheckResourceReady(kind);
  // If nothing is ready, the choice falls on all candidates, whose media may still be loading.
  // With `requireReady` the result is then null.
  return GetRandomGamsInfo(requireReady || !kind.ready.empty() ? kind.ready : kind.candidates, shown);
}

void PromotedGames::CheckResourceReady(const Kind& kind) {
  // Equal sizes mean that every candidate is ready. Otherwise the list is rebuilt from the start,
  // which keeps the candidates' order and adds no game twice.
  if (kind.ready.size() == kind.candidates.size()) return;
  kind.ready.clear();
  for (int index = 0; index < std::ssize(kind.candidates); ++index) {
    // With a limit of 2, only the first two candidates may get new loaders. Later ones can still
    // be ready if their media were asked for elsewhere.
    const bool forceLoad = kind.limitPreLoadCount <= 0 || index < kind.limitPreLoadCount;
    const GamePtr& game = kind.candidates[index];
    if (IsResourceReady(forceLoad, *game, kind.types)) kind.ready.push_back(game);
  }
}

bool PromotedGames::IsResourceReady(bool forceLoad, const PromotResponseGameInfoAndResource& game,
                                    const ResourceTypes& types) {
  bool ready = true;
  // No early way out: each check starts a download.
  for (const PromotResourceType type : types) {
    // A type for which the game has no medium gives a null resource, which is never ready, so the
    // game is left out.
    ready &= manager_.downloads.IsResourceReady(forceLoad, game.GetResource(type, false));
  }
  return ready;
}

void PromotedGames::AddNewResourceLoad(PromotResourceType type) {
  if (!engine::Holds(requireAutoFreshResourceTypes, type)) {
    requireAutoFreshResourceTypes.push_back(type);
  }
}

void PromotedGames::CheckAutoFreshResourceReadyGameList() {
  if (requireAutoFreshResourceTypes.empty()) return;
  // The time runs only while finished types are waiting, so several downloads ending close
  // together lead to one refresh.
  autoFreshResourceTypeTimeLeft -= engine::Time().unscaledStep;
  if (autoFreshResourceTypeTimeLeft > 0) return;
  autoFreshResourceTypeTimeLeft = manager_.autoFreshResourceTypeTimeInterval;
  FreshResourceReadyGameList(false);
}

void PromotedGames::FreshResourceReadyGameList(bool forceFresh) {
  for (const Kind& kind : FixedKinds()) {
    if (forceFresh || ContainOneTargetResourceType(requireAutoFreshResourceTypes, kind.types)) {
      // Called for its effect, not its answer: it fills the kind's ready list if that is still
      // empty.
      IsPromotReady(kind);
    }
  }
  requireAutoFreshResourceTypes.clear();
}

}  // namespace PromotSystem
