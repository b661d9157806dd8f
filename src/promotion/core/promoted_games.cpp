// Where the promoted games come from and how they leave. Their readiness is in game_readiness.cpp.

#include "promotion/core/promoted_games.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/text.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {
namespace {

void RemoveInstallGameFromList(GameList& games, const std::string& gameId) {
  std::erase_if(games, [&](const GamePtr& game) { return game->game_id == gameId; });
}

}  // namespace

// Zero while promotion is off, even if the list still holds games, so hasLoadPromotGameList is
// false then too.
int PromotedGames::promotGamesCount() const {
  return manager_.flags.enablePromot() ? static_cast<int>(promotGames.size()) : 0;
}

GamePtr PromotedGames::GetGameInfoFromAllGameList(const std::string& gameId) const {
  // The list in braces needs pointers of one type: promotGames is const inside this method, but
  // the other list is reached through a non-const reference, hence as_const.
  for (const GameList* games : {&promotGames, &std::as_const(manager_.pages.unPromotGames)}) {
    if (const int index = FindGameInfoListIndex(*games, gameId); index >= 0) return (*games)[index];
  }
  return nullptr;
}

void PromotedGames::Reset() {
  autoFreshResourceTypeTimeLeft = manager_.autoFreshResourceTypeTimeInterval;
  requireAutoFreshResourceTypes.clear();
  hasRetryRequestPromotList = false;
  promotGamesInfo = PromotResponseBodyOnPromotGames();
  for (const Kind& kind : FixedKinds()) {
    // A Kind holds references, so clearing through this temporary clears the member lists
    // themselves.
    kind.candidates.clear();
    kind.ready.clear();
  }
  // The entries are emptied but not dropped, because they are shared with the views that hold
  // them.
  for (const ReadyInfoPtr& entry : unSpeicalItemResourceReadyInfoList) entry->resourceReadyGames.clear();
}

void PromotedGames::RequestPromotListFromServer() {
  PromotDebug::PrintMessage("RequestPromotListFromServer:", &manager_);
  // With promotion off nothing is sent; the failure handler is called directly, and it does not
  // retry in that case.
  if (!manager_.flags.enablePromot()) return RequestPromotListFail(PromotDebug::HasDisablePromot);
  const auto success = [this](const PromotResponseBodyOnPromotGames& reply) {
    PromotDebug::Guard("Callback Excute Error:", [&] { RequestPromotListSuccess(reply); });
  };
  manager_.Run(manager_.server.RequestPromotGameList(
      manager_.bundle(), manager_.platform(), manager_.promotListResourceTypes,
      {success, std::bind_front(&PromotedGames::RequestPromotListFail, this)}));
}

void PromotedGames::RequestPromotListFail(const std::string& failInfo) {
  PromotDebug::LogError("RequestPromotListFail:" + failInfo);
  // The exchange returns the old mark and sets it, so the first failure asks again and the second
  // gives up. Only Reset clears the mark. A failure while promotion is off returns before the
  // exchange and leaves the retry unused.
  if (!manager_.flags.enablePromot() || std::exchange(hasRetryRequestPromotList, true)) return;
  PromotDebug::PrintMessage("Retry RequestPromotListFromServer");
  RequestPromotListFromServer();
}

void PromotedGames::RequestPromotListSuccess(const PromotResponseBodyOnPromotGames& resultPromotGames) {
  promotGamesInfo = resultPromotGames;
  const int count = promotGamesInfo.SetPromotGameList(promotGames);
  PromotDebug::PrintMessage(
      fmt::format("RequestPromotListSuccess:{}, game count:{}", promotGamesInfo.ResponeState(), count));

  // Installed games must leave before ChooseCandidates copies the list, and must reach the
  // replacements before the other games are requested, since those pages supply the substitutes.
  // If 3 of 10 games are installed, 7 stay and 3 wait to be replaced. With culling off the
  // installed list is empty, and so nothing is replaced.
  const GameList installed = manager_.cullInstalledGames() ? InstalledGames() : GameList();
  for (const GamePtr& game : installed) std::erase(promotGames, game);
  manager_.pages.replacements.promotGames_Installed = installed;

  ChooseCandidates();
  FreshResourceReadyGameList(true);
  manager_.pages.RequestUnPromotListFromServer();
}

GameList PromotedGames::InstalledGames() const {
  GameList installed;
  std::ranges::copy_if(promotGames, std::back_inserter(installed),
                       [this](const GamePtr& game) { return manager_.IsInstalled(game->url); });
  return installed;
}

// One flagged game is enough to shut out the unflagged ones: with 2 of 8 flagged, all three kinds
// start from those 2; with none flagged, they start from all 8. Each kind then narrows its own
// copy by its media types, so the three lists can differ. The banner's candidates are not touched
// here.
void PromotedGames::ChooseCandidates() {
  GameList flagged;
  std::ranges::copy_if(promotGames, std::back_inserter(flagged), &PromotResponseGameInfo::interstitial);
  for (const Kind& kind : {Interstitial(), FullScreen(), Video()}) {
    kind.candidates = flagged.empty() ? promotGames : flagged;
    CullUnMatchResourceTypesGameList(kind.candidates, kind.types);
  }
  // What was ready belonged to the previous candidates; the forced refresh that follows in
  // RequestPromotListSuccess works out the ready games anew.
  for (const Kind& kind : FixedKinds()) kind.ready.clear();
}

void PromotedGames::RemoveInstalledGames() {
  if (!hasLoadPromotGameList()) {
    return PromotDebug::PrintMessage(
        fmt::format("CheckAndRemoveInstallGameCount :  enablePromot -> {} -> promotGames count -> {}",
                    engine::ToText(manager_.flags.enablePromot()), promotGames.size()));
  }
  // Gathered into a list of its own, so that erasing games below does not disturb the loop.
  const GameList installed = InstalledGames();
  manager_.simulateInstallInEditor = false;  // or every scene change would take more games away
  PromotDebug::PrintMessage(
      fmt::format("CheckAndRemoveInstallGames : promotGames.count:({0}), target Remove Count:({1})",
                  promotGames.size(), installed.size()));
  for (const GamePtr& game : installed) RemoveFromEveryList(game->game_id);
  if (promotGames.empty()) {
    PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
    manager_.Init(false);
  }
}

// Matches by id, not by pointer, and covers the lists of views with their own types as well, so
// that these cannot go on offering the game either.
void PromotedGames::RemoveFromEveryList(const std::string& gameId) {
  for (const Kind& kind : FixedKinds()) {
    RemoveInstallGameFromList(kind.candidates, gameId);
    RemoveInstallGameFromList(kind.ready, gameId);
  }
  for (const ReadyInfoPtr& entry : unSpeicalItemResourceReadyInfoList) {
    RemoveInstallGameFromList(entry->resourceReadyGames, gameId);
  }
}

}  // namespace PromotSystem
