/*
 * Keeps account of offers the player has tapped and pays for them once the games are installed. A
 * tap adds a record to the click history; a claim moves the installed ones to the reward history,
 * saves both lists and raises one event with the total. Both lists are read from the preferences
 * on first use and then live in memory, so each change has to be saved explicitly. Claiming needs
 * a listener on that event, or the records simply wait.
 */
#include <limits>

#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "promotion/core/promot_player_prefs.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_offer_wall_list.h"

namespace PromotSystem {

namespace {

using engine::ToText;
using namespace PromotPlayerPrefs;

// The manager is used without a check, so callers must know that it exists.
PromotSystemManagers& Manager() { return *PromotSystemManagers::Instance(); }

/// An offer that the player has tapped.
struct OfferWallRecordData {
  std::string gameId;
  // A record with 0 can't be claimed; it waits until `CheckUpdateErrorRewardValue` finds an
  // amount.
  int rewardValue = 0;
  std::string gameUrl;

  // The amount is tested first, so a record without a reward costs no install query.
  bool CheckWaitForClaimReward() const { return rewardValue > 0 && Manager().IsInstalled(gameUrl); }
};
RECORD(OfferWallRecordData, FIELDS(gameId, rewardValue, gameUrl));

using History = std::vector<OfferWallRecordData>;

/// The offers that wait for an install, and those that have been paid. Read once in a run.
struct Histories {
  History offerWallClickHistory = GetListValue<OfferWallRecordData>(OfferWallClickHistoryPrefsKey);
  History offerWallRewardHistory = GetListValue<OfferWallRecordData>(OfferWallRewardHistoryPrefsKey);
};

History& Clicks() { return engine::RunState<Histories>().offerWallClickHistory; }
History& Rewards() { return engine::RunState<Histories>().offerWallRewardHistory; }
void SaveClicks() { SetListValue(OfferWallClickHistoryPrefsKey, Clicks()); }

bool ContainInList(const History& history, const std::string& gameId) {
  return engine::Holds(history, gameId, &OfferWallRecordData::gameId);
}

int GetOfferWallRewardValue(const PromotResponseGameInfo& gameInfo, bool logEmptyError) {
  // Text that is not a number becomes 0, which is treated everywhere here as no reward.
  const int value = engine::ParseInt(gameInfo.gtoken).value_or(0);
  if (value == 0 && logEmptyError)
    PromotDebug::LogError(fmt::format("Error Offer Wall Token Value: ({0})", gameInfo.gtoken));
  return value;
}

int TotalOf(const History& claimed) {
  // The sum is made in 64 bits and capped: two rewards of 2000000000 give 2147483647 instead of
  // overflowing.
  std::int64_t total = 0;
  for (const OfferWallRecordData& record : claimed) total += record.rewardValue;
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

/// True when the record has changed.
bool MendRewardValue(OfferWallRecordData& record) {
  const GamePtr game = Manager().games.GetGameInfoFromAllGameList(record.gameId);
  if (!game) {
    PromotDebug::LogWarning(fmt::format("didn't find target game info. game id:({0})", record.gameId));
    return false;
  }
  const int value = GetOfferWallRewardValue(*game, true);
  // The game's token still gives no amount, so the record stays as it is for a later try.
  if (value == 0) return false;
  PromotDebug::LogWarning(
      fmt::format("CheckUpdateErrorRewardValue. game id:({0}). Reward Value change from:({1}) to:({2})",
                  record.gameId, record.rewardValue, value));
  record.rewardValue = value;
  return true;
}

}  // namespace

engine::Event<int>& PromotOfferWallList::OnOfferWallReward() {
  // The run's state is looked up by type, so a type of its own keeps this event apart from other
  // integer events.
  struct RewardEvent : engine::Event<int> {};
  return engine::RunState<RewardEvent>();
}

bool PromotOfferWallList::CheckHasAddRewardEvent(bool logNullError) {
  const bool heard = !OnOfferWallReward().IsEmpty();
  if (!heard && logNullError)
    PromotDebug::LogError("Didn't Add PromotOfferWallList.OnOfferWallReward Events");
  return heard;
}

bool PromotOfferWallList::CheckAllowOfferWallButton() {
  const auto manager = PromotSystemManagers::Instance();
  return manager && manager->views.CheckAllowOfferWallButton();
}

bool PromotOfferWallList::CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo) {
  return !gameInfo.gtoken_desc.empty() && GetOfferWallRewardValue(gameInfo, false) != 0;
}

void PromotOfferWallList::AddOfferWallItem(const ShownCard& item) {
  if (!item.isOfferWallRewardItem) return PromotDebug::Log("Ignore not offer wall item");
  const PromotResponseGameInfo& game = *item.gameInfo;
  if (!CheckAllowOfferWall(game)) return PromotDebug::Log("Ignore empty offer wall reward Infos item");
  const bool inClicks = ContainInList(Clicks(), game.game_id);
  const bool inRewards = !inClicks && ContainInList(Rewards(), game.game_id);
  // A paid game blocks a new record only while it is installed; after it has been removed, a tap
  // records the offer again.
  const bool rewardedAndInstalled = inRewards && Manager().IsInstalled(game.url);
  if (inClicks || rewardedAndInstalled) {
    return PromotDebug::LogWarning(
        fmt::format("offer wall Ignore already exist item. containedInClickHistory:({0}), "
                    "containedInRewardHistory:({1}), isRewardAndInstalled:({2})",
                    ToText(inClicks), ToText(inRewards), ToText(rewardedAndInstalled)));
  }
  Clicks().push_back({game.game_id, GetOfferWallRewardValue(game, true), game.url});
  SaveClicks();
}

bool PromotOfferWallList::CheckNeedClaimReward(bool requireHasAddRewardEvent) {
  if (requireHasAddRewardEvent && !CheckHasAddRewardEvent(false)) return false;
  // The manager is tested before the records, because each record's check uses it.
  return PromotSystemManagers::Instance() &&
         std::ranges::any_of(Clicks(), &OfferWallRecordData::CheckWaitForClaimReward);
}

void PromotOfferWallList::TryClaimOfferWallReward() {
  // With nobody listening the reward would be lost, so nothing is moved and the records stay
  // claimable.
  if (!CheckHasAddRewardEvent(true)) return;
  History claimed, waiting;
  // Each record goes to exactly one list: with 50 for an installed game and 30 for one that is
  // not, 50 is claimed and 30 keeps waiting. `Clicks()` itself is untouched until the result is
  // known.
  std::ranges::partition_copy(Clicks(), std::back_inserter(claimed), std::back_inserter(waiting),
                              &OfferWallRecordData::CheckWaitForClaimReward);
  const int totalReward = TotalOf(claimed);
  PromotDebug::Log(
      fmt::format("TryClaimOfferWallReward. InstalledCount:({0}), totalRewardValue:({1}). Detail:\n{2}",
                  claimed.size(), totalReward, JsonCustom::ToJson(claimed)));
  if (claimed.empty()) return;
  // Both lists are changed and saved before the event is raised, so a listener that calls back
  // into claiming doesn't find the same records and pay them twice.
  Clicks() = waiting;
  Rewards().insert(Rewards().end(), claimed.begin(), claimed.end());
  SaveClicks();
  SetListValue(OfferWallRewardHistoryPrefsKey, Rewards());
  OnOfferWallReward().Raise(totalReward);
  Manager().CheckAndRemoveInstallGames();
}

void PromotOfferWallList::CheckUpdateErrorRewardValue() {
  // Amounts come from the loaded game list; before it arrives every lookup would fail and only
  // fill the log.
  if (Clicks().empty() || !Manager().games.hasLoadPromotGameList()) return;
  bool changed = false;
  // `|=` evaluates its right side each time, so mending goes on after the first change; `||` would
  // stop there. One save then covers them all.
  for (OfferWallRecordData& record : Clicks()) changed |= record.rewardValue == 0 && MendRewardValue(record);
  if (changed) SaveClicks();
}

}  // namespace PromotSystem
