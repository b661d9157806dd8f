#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "services/ads/reward_buttons.h"
#include "shell/ui/tweens/ui_tween.h"

namespace meta {

/// The local day of the year, from 1.
int Today();

/// One entry in the row of days.
class OneDayItem : public engine::Component {
 public:
  using Completion = std::function<void()>;

  engine::Event<> todayReward, watchADsReward;

  // Each shows the claim, and then runs the completion.
  virtual void GetNomalReward(const Completion& completion) { completion(); }
  virtual void GetADsReward(const Completion& completion) { completion(); }
  virtual void SetWatchAds() {}
  virtual void SetToHasGet() {}
  virtual void SetTodayChoosed() {}
  virtual void InvokeRewardEvent(bool nomalReward, bool watchAdsReward);
};

/// A day that pays coins.
class CoinItem : public OneDayItem {
 public:
  engine::Ref<engine::Object> nomalRewardShow, ADRewardShow, hasGotRewardShow;
  std::shared_ptr<engine::AudioClip> sound;
  engine::Ref<engine::Text> dayText;
  engine::Ref<shell::UITween> nomalRewardAnim, ADsRewardAnim;

  void GetNomalReward(const Completion& completion) override;
  void GetADsReward(const Completion& completion) override { Animate(*ADsRewardAnim, completion); }
  void SetWatchAds() override;
  void SetToHasGet() override;
  void SetTodayChoosed() override { dayText->text = "Today"; }
  void InvokeRewardEvent(bool nomalReward, bool watchAdsReward) override;
  void PlaySound() { source_->Play(); }

 private:
  void OnCreated() override;
  void Animate(shell::UITween& animation, const Completion& completion);

  engine::Ref<engine::AudioSource> source_;
};

/// One reward a day, and a second for a video. Days in a row walk along the entries; a gap starts them again.
class DailyBonusControl : public engine::Component {
 public:
  /// What follows the last entry.
  enum class loopType { continueLastDay, restart };

  loopType dayLoop = loopType::restart;
  std::vector<engine::Ref<OneDayItem>> dayList;
  engine::Ref<services::RewardWatchAdButtonItem> watchAdToGetMoreReward;
  engine::Ref<engine::Button> getRewardButton;
  // Preference keys.
  std::string NowDay = "NowDay";  ///< the day of the year of the last claim
  std::string DayNumber = "DayNumber";
  std::string HasGotReward = "HasGotReward";
  std::string HasGotADsReward = "HasGotADsReward";

  /// Raised after every claim.
  static engine::Event<>& OnGetReward();
  /// Under the default keys.
  static bool HasGotNomalReward();
  static bool HasGotAdsReward();
  static bool TodayIsFirstEnterGame();

  bool HasGot_NomalReward() const;
  bool HasGot_ADsReward() const;
  /// The index of today's entry.
  int TodaysEntry() const;
  void CheckIsNewDay();
  void FreshDayState();
  void OnClickGetRewards();
  void OnClickGetRewards_Delay(float delayTime) { CallLater("DelayOnClickGetRewards", delayTime); }
  void DelayOnClickGetRewards() { OnClickGetRewards(); }
  /// Ignored while an earlier claim is still being shown.
  void GetRewards(bool nomalReward, bool watchAdsReward);
  void FinishWatchAd();
  void SearchDays() { dayList = object->GetAllInChildren<OneDayItem>(); }

 private:
  void OnFirstFrame() override;
  void OnDisabled() override { CompleteClaim(); }
  void CompleteClaim();

  std::optional<bool> pendingIsNormal_;  ///< set from a claim until it is paid
};

}  // namespace meta
