/*
 * Fills the places of installed promoted games with games from the head of a page of others.
 * ChooseFrom pairs them by index and requests media for the newly chosen ones; the reply then
 * promotes each game that has the required media and hands back those that lack it. The two lists
 * run in parallel, so a settled pair leaves both together. If the whole request fails, the chosen
 * games go back but the installed ones stay, so a later page can still replace them.
 */
#include "promotion/core/replacements.h"

#include <fmt/format.h>

#include "promotion/core/promot_system_managers.h"
#include "promotion/net/json_custom.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

void Replacements::Reset() {
  promotGames_Installed.clear();
  promotGames_Addition.clear();
  mediaRequestsUnderWay_ = 0;  // the manager has stopped them
}

bool Replacements::ChooseFrom(GameList& page) {
  if (!manager_.cullInstalledGames()) return false;
  GameList chosen;
  // The number already chosen is also the index of the next installed game without a substitute.
  // With 3 installed and 1 chosen, the loop starts at index 1 and takes at most 2 games, or 1 if
  // the page holds no more.
  while (promotGames_Addition.size() < promotGames_Installed.size() && !page.empty()) {
    const GamePtr& installed = promotGames_Installed[promotGames_Addition.size()];
    PromotDebug::PrintMessage("Replace Promot Target :" + installed->ToString() +
                              " with :" + page.front()->ToString());
    promotGames_Addition.push_back(page.front());
    chosen.push_back(page.front());
    page.erase(page.begin());
  }
  // Only this call's games are passed on, so media for earlier choices are not requested again.
  if (!chosen.empty()) RequestAdditionResourceFromServer(chosen);
  return !chosen.empty();
}

void Replacements::RequestAdditionResourceFromServer(const GameList& chosen) {
  PromotDebug::PrintMessage("RequestAdditionResourceFromServer:", &manager_);
  // Called directly and not through the failure callback below, because the counter has not been
  // raised and must not be lowered.
  if (!manager_.flags.enablePromot()) return RequestAdditionResourceFail(PromotDebug::HasDisablePromot);
  std::vector<PromotRequestBodyGameIDResourceType> wanted;
  for (const GamePtr& game : chosen) {
    wanted.push_back({game->game_id, JsonCustom::EnumIntToString(manager_.promotListResourceTypes)});
  }
  const auto success = [this](const PromotResponseBodyPromotResources& reply) {
    // Lowered before the handler runs, so that this request no longer counts in IsFetching when
    // the page callbacks are invoked.
    --mediaRequestsUnderWay_;
    PromotDebug::Guard("RequestAdditionResourceSuccess exception:",
                       [&] { RequestAdditionResourceSuccess(reply); });
  };
  const auto failure = [this](const std::string& failInfo) {
    --mediaRequestsUnderWay_;
    RequestAdditionResourceFail(failInfo);
  };
  ++mediaRequestsUnderWay_;
  manager_.Run(manager_.server.RequestGamePromotResources(wanted, {success, failure}));
}

void Replacements::RequestAdditionResourceSuccess(const PromotResponseBodyPromotResources& AdditionGames) {
  PromotDebug::PrintMessage(
      fmt::format("RequestAdditionResourceSuccess: result count {} old Promot Game Count {}",
                  AdditionGames.results.size(), manager_.games.promotGames.size()));
  for (const PromotResponseGameIDResource& media : AdditionGames.results) {
    // Each entry has its own guard, so trouble with one game is kept apart from the rest of the
    // reply.
    PromotDebug::Guard("Error Deal Addition Game Id:" + media.game_id + "->", [&] { Promote(media); });
  }
  // A chosen game that the reply leaves out keeps its place, and its installed game stays unreplaced.
  manager_.games.FreshResourceReadyGameList(true);
  const bool failed = manager_.games.promotGames.empty();
  manager_.pages.InvokePromotGameInfosCallback(failed);
}

void Replacements::Promote(const PromotResponseGameIDResource& media) {
  // Looked up afresh for each entry, because every settled pair shifts the indexes behind it.
  const int index = GetAdditionGameIndex(media.game_id);
  if (index < 0) return PromotDebug::LogError("Unknown Addition Game Id:" + media.game_id);
  if (!media.ContainTargetResourceTypes(manager_.promotListReplaceRequireResourceTypes))
    return GiveBack(index);
  const GamePtr game = promotGames_Addition[index];
  // Unlike [], at() throws when the index is out of range, and it does so before the game or any
  // list has been changed.
  const GamePtr installed = promotGames_Installed.at(index);  // a newer list may have shortened it
  game->resources = media.resources;
  manager_.games.promotGames.push_back(game);
  PromotDebug::PrintMessage("Replace Promot Success :" + installed->ToString() +
                            " with :" + game->ToString());
  Forget(index);
}

void Replacements::GiveBack(int index) {
  // A copy of the pointer, not a reference, since Forget erases the element it came from.
  const GamePtr game = promotGames_Addition[index];
  PromotDebug::LogError("Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot " +
                        game->name);
  manager_.pages.unPromotGames.push_back(game);
  Forget(index);
}

// Erases the same index from both lists to keep the remaining pairs aligned: forgetting 1 in A, B,
// C and x, y, z leaves A, C and x, z. The installed list can be the shorter one, hence the check.
void Replacements::Forget(int index) {
  promotGames_Addition.erase(promotGames_Addition.begin() + index);
  if (index < std::ssize(promotGames_Installed)) {
    promotGames_Installed.erase(promotGames_Installed.begin() + index);
  }
}

void Replacements::RequestAdditionResourceFail(const std::string& failInfo) {
  PromotDebug::LogError("RequestAdditionResourceFail:" + failInfo, &manager_);
  GameList& others = manager_.pages.unPromotGames;
  // Put back at the head in their old order, so they are again the first of the other games. The
  // lists are settled before the two callbacks run.
  others.insert(others.begin(), promotGames_Addition.begin(), promotGames_Addition.end());
  promotGames_Addition.clear();
  manager_.pages.InvokePromotGameInfosCallback(true);
  manager_.pages.InvokeUnPromotGameInfosCallback();
}

int Replacements::GetAdditionGameIndex(const std::string& gameId) const {
  return FindGameInfoListIndex(promotGames_Addition, gameId);
}

}  // namespace PromotSystem
