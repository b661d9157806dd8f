/*
 * Runs a daily reward with an optional second one for a video. The first frame advances the entry
 * if a new day has come, then paints the row from the stored flags. A claim passes from GetRewards
 * through the entry's animation to CompleteClaim, which pays, stores the flags and repaints.
 * Progress lives in the preferences, apart from pendingIsNormal_, which marks a claim on its way.
 */
#include "meta/economy/daily_bonus.h"

#include "engine/core/core.h"
#include "engine/storage/preferences.h"
#include "services/ads/sdk_manager.h"
#include "shell/messages/notification_center.h"

namespace meta {

using engine::Prefs;

COMPONENT(OneDayItem, engine::Component, FIELDS(todayReward, watchADsReward));
COMPONENT(CoinItem, OneDayItem,
          FIELDS(nomalRewardShow, ADRewardShow, hasGotRewardShow, sound, dayText, nomalRewardAnim,
                 ADsRewardAnim),
          METHODS(PlaySound));
ENUM(DailyBonusControl::loopType, continueLastDay, restart);
COMPONENT(DailyBonusControl, engine::Component,
          FIELDS(dayLoop, dayList, watchAdToGetMoreReward, getRewardButton, NowDay, DayNumber, HasGotReward,
                 HasGotADsReward),
          METHODS(OnClickGetRewards, OnClickGetRewards_Delay, DelayOnClickGetRewards, FreshDayState,
                  SearchDays));

namespace {

/// The day on which the entry was last advanced, which may be later than the last claim.
constexpr std::string_view kAdvancedKey = "DailyAdvancedDay";

}  // namespace

int Today() { return engine::RunState<engine::WallClock>().Local().dayOfYear; }

void OneDayItem::InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
  if (nomalReward) todayReward.Raise();
  if (watchAdsReward) watchADsReward.Raise();
}

void CoinItem::OnCreated() {
  hasGotRewardShow->SetActive(false);
  source_ = object->Add<engine::AudioSource>();
  source_->clip = sound;
}

void CoinItem::GetNomalReward(const Completion& completion) {
  // The label must read "Today" before Animate takes it as the tween's name.
  SetTodayChoosed();
  Animate(*nomalRewardAnim, completion);
}

void CoinItem::Animate(shell::UITween& animation, const Completion& completion) {
  animation.tweenName = dayText->text;
  animation.Show();
  tween::After(this, animation.showTime, completion);
}

void CoinItem::SetWatchAds() {
  ADRewardShow->SetActive(true);
  nomalRewardShow->SetActive(false);
}

void CoinItem::SetToHasGet() {
  hasGotRewardShow->SetActive(true);
  ADRewardShow->SetActive(false);
}

void CoinItem::InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
  OneDayItem::InvokeRewardEvent(nomalReward, watchAdsReward);
  PlaySound();
}

engine::Event<>& DailyBonusControl::OnGetReward() {
  // A type of its own keeps this event's instance apart from other events held per run.
  struct GetReward : engine::Event<> {};
  return engine::RunState<GetReward>();
}

bool DailyBonusControl::HasGotNomalReward() { return Prefs().GetInt("HasGotReward") != 0; }
bool DailyBonusControl::HasGotAdsReward() { return Prefs().GetInt("HasGotADsReward") != 0; }
bool DailyBonusControl::HasGot_NomalReward() const { return Prefs().GetInt(HasGotReward) != 0; }
bool DailyBonusControl::HasGot_ADsReward() const { return Prefs().GetInt(HasGotADsReward) != 0; }

bool DailyBonusControl::TodayIsFirstEnterGame() {
  constexpr std::string_view kKey = "IsFirstEnter_TodayData";
  // The method also records the day, so it answers true once a day; a second caller gets false.
  const bool first = Prefs().GetInt(kKey) != Today();
  Prefs().SetInt(kKey, Today());
  return first;
}

int DailyBonusControl::TodaysEntry() const {
  const int stored = Prefs().GetInt(DayNumber);
  // A stored index that no longer fits the list falls back to 0.
  return stored >= 0 && stored < std::ssize(dayList) ? stored : 0;
}

void DailyBonusControl::OnFirstFrame() {
  // Comes first because it clears the flags that FreshDayState paints from.
  CheckIsNewDay();
  if (watchAdToGetMoreReward) {
    watchAdToGetMoreReward->finishWatchAdAction = WhileAlive([this] { FinishWatchAd(); });
    watchAdToGetMoreReward->availableActionButton = [](const auto& button) {
      services::SDKManager::Instance()->WatchRewardAd(button);
    };
  }
  FreshDayState();
  getRewardButton->onClick.Listen(this, [this] { OnClickGetRewards(); });
}

void DailyBonusControl::CheckIsNewDay() {
  const int lastClaim = Prefs().GetInt(NowDay);
  // The second test stops a repeated start on an unclaimed day from advancing twice, say from
  // entry 2 to 3 and then to 4.
  if (lastClaim == Today() || Prefs().GetInt(kAdvancedKey) == Today()) return;
  Prefs().SetInt(kAdvancedKey, Today());
  Prefs().SetInt(HasGotReward, 0);
  Prefs().SetInt(HasGotADsReward, 0);

  const int entry = Prefs().GetInt(DayNumber, -1);
  const int last = static_cast<int>(dayList.size()) - 1;
  // After a claim of entry 2 on day 41, day 42 leads to entry 3, but day 43 goes back to 0.
  const bool inARow = lastClaim == Today() - 1 && entry >= 0 && entry <= last;
  const int afterLast = dayLoop == loopType::restart ? 0 : last;
  // With seven entries, entry 6 is followed by 0 under restart and by 6 again under
  // continueLastDay.
  Prefs().SetInt(DayNumber, !inARow ? 0 : entry == last ? afterLast : entry + 1);
}

void DailyBonusControl::FreshDayState() {
  const bool videoDue = HasGot_NomalReward() && !HasGot_ADsReward();
  const bool allTaken = HasGot_NomalReward() && HasGot_ADsReward();
  // allTaken adds one: with today at entry 3, entries 0 to 2 are marked, and 3 as well once both
  // rewards are taken.
  for (int entry = 0; entry < TodaysEntry() + allTaken; ++entry) dayList[entry]->SetToHasGet();
  dayList.at(TodaysEntry())->SetTodayChoosed();
  if (videoDue) dayList[TodaysEntry()]->SetWatchAds();
  if (watchAdToGetMoreReward) watchAdToGetMoreReward->object->SetLocalScale(engine::Vec3(videoDue ? 1 : 0));
  getRewardButton->object->SetLocalScale(engine::Vec3(HasGot_NomalReward() ? 0 : 1));
}

void DailyBonusControl::OnClickGetRewards() {
  if (!HasGot_NomalReward()) GetRewards(true, false);
}

void DailyBonusControl::FinishWatchAd() {
  if (!HasGot_ADsReward()) GetRewards(false, true);
  watchAdToGetMoreReward->SetEnabled(false);
}

void DailyBonusControl::GetRewards(bool nomalReward, bool watchAdsReward) {
  if (pendingIsNormal_ || (!nomalReward && !watchAdsReward)) return;
  // Set before the entry is asked, because OneDayItem runs the completion at once and
  // CompleteClaim does nothing without it.
  pendingIsNormal_ = nomalReward;
  const auto completion = WhileAlive([this] { CompleteClaim(); });
  OneDayItem& entry = *dayList.at(TodaysEntry());
  nomalReward ? entry.GetNomalReward(completion) : entry.GetADsReward(completion);
  shell::Hub()->PostNotification(this, "FreshRedPointSymbol");
}

void DailyBonusControl::CompleteClaim() {
  // Both the completion and OnDisabled lead here, so a claim cut short by disabling is paid at
  // once, and a later call finds nothing pending.
  if (!pendingIsNormal_) return;
  // Cleared before the reward events run, so that a listener that disables this component cannot
  // cause a second payment.
  const bool normal = *std::exchange(pendingIsNormal_, std::nullopt);
  dayList.at(TodaysEntry())->InvokeRewardEvent(normal, !normal);
  Prefs().SetInt(normal ? HasGotReward : HasGotADsReward, 1);
  Prefs().SetInt(NowDay, Today());
  FreshDayState();
  shell::Hub()->PostNotification(this, "FreshCheckState");
  OnGetReward().Raise();
}

}  // namespace meta
