/*
 * Runs offers that pay for watching a video, plus a scale effect for buttons. VideoOffer rereads
 * the ad state in each frame and lets FreshButtonState pick the visible button. A click hands the
 * offer to SDKManager, and OnRewardAdCompleted raises OnReward once AcceptReward lets it through.
 * WatchAdGetReward adds a wait after a number of videos, saved so that it carries over to the next
 * run.
 */
#include "services/ads/reward_offers.h"

#include "engine/core/core.h"
#include "engine/storage/preferences.h"
#include "services/ads/sdk_manager.h"
#include "shell/time/wall_stamp.h"
#include "shell/ui/tweens/ui_tween.h"

namespace services {

using engine::Prefs;

COMPONENT(VideoOffer, SDKComponent, FIELDS(keyWord, watchAdButton, noAdButton, OnReward),
          METHODS(OnWatchVideo, FreshButtonState));
COMPONENT(WatchAdGetReward, VideoOffer, FIELDS(waitAdButton, text, watchTimes, waitTime));
COMPONENT(WatchADsGetRewardNoWait, VideoOffer, FIELDS(MoneyImage, moneytext, getMoneyCount),
          METHODS(hideAniMoney));
COMPONENT(WatchAdGetRewardButtonEffect, engine::Component,
          FIELDS(clickEffect, IsAnimate, animteValue, clickvalue));

namespace {

constexpr float kRepeatSeconds = 0.5f;
constexpr float kCoinSeconds = 1.3f;
constexpr float kBreathSpeed = 0.2f;  ///< of the button's size in a second

}  // namespace

void VideoOffer::ToggleButton(const engine::Ref<engine::Button>& target, bool flag) {
  if (target) target->object->SetActive(flag);
}

void VideoOffer::OnFirstFrame() {
  watchAdButton->onClick.Listen(this, [this] { OnWatchVideo(); });
  ReadAdState();
}

void VideoOffer::OnFrame() {
  ReadAdState();
  if (keepTime > 0) keepTime -= engine::Time().unscaledStep;
}

void VideoOffer::ReadAdState() {
  nowAdState = SDKManager::Instance()->IsRewardAdReady();
  FreshButtonState();
}

void VideoOffer::FreshButtonState() {
  ToggleButton(watchAdButton, nowAdState);
  ToggleButton(noAdButton, !nowAdState);
}

void VideoOffer::OnWatchVideo() { SDKManager::Instance()->WatchRewardAd(this); }

// Drops a completion that comes within half a second of an accepted one, so that a repeated report
// does not pay twice.
bool VideoOffer::AcceptReward() {
  if (keepTime > 0) return false;
  keepTime = kRepeatSeconds;
  return true;
}

void WatchAdGetReward::OnFirstFrame() {
  // Has to be read before the base call, which sets the buttons from wait. With nothing saved, the
  // default of 1 means no wait.
  wait = Prefs().GetInt(CanWatchKey(), 1) != 1;
  if (wait) lastTime = shell::LoadStamp(EndKey()).value_or(0);
  VideoOffer::OnFirstFrame();
}

void WatchAdGetReward::OnFrame() {
  // Goes before the base frame, so that a wait ending here frees the buttons in the same frame.
  if (wait) CountDown();
  VideoOffer::OnFrame();
}

void WatchAdGetReward::CountDown() {
  const double now = shell::StampNow();
  // New Year, or a clock that was set back, would otherwise stretch the wait to months.
  if (lastTime > now + waitTime) lastTime = shell::Restamp(EndKey(), waitTime);
  const auto remaining = static_cast<float>(lastTime - now);
  if (text) text->text = shell::MinutesText(remaining);
  if (remaining > 0) return;
  wait = false;
  Prefs().SetFlag(CanWatchKey(), true);
}

void WatchAdGetReward::FreshButtonState() {
  ToggleButton(watchAdButton, nowAdState && !wait);
  ToggleButton(noAdButton, !nowAdState && !wait);
  ToggleButton(waitAdButton, wait);
}

void WatchAdGetReward::OnRewardAdCompleted() {
  engine::LogInfo("{}OnRewardAdCompleted", object->name);
  if (!AcceptReward()) return;
  lastTime = shell::Restamp(EndKey(), waitTime);
  // With watchTimes at 3, the first two rewards store 1 and 2; the third starts the wait, stores 0
  // and clears the saved flag.
  const int watched = Prefs().GetInt(WatchedKey()) + 1;
  wait = watched >= watchTimes;
  Prefs().SetInt(WatchedKey(), wait ? 0 : watched);
  if (wait) Prefs().SetFlag(CanWatchKey(), false);
  ReadAdState();
  OnReward.Raise();
}

void WatchADsGetRewardNoWait::OnRewardAdCompleted() {
  if (keyWord == "shop" && MoneyImage) ShowCoins();
  if (!AcceptReward()) return;
  // Hides the watch button at once; ReadAdState may bring it back in the next frame.
  nowAdState = false;
  FreshButtonState();
  OnReward.Raise();
}

void WatchADsGetRewardNoWait::ShowCoins() {
  const auto flight = MoneyImage->Get<shell::UITween>();
  MoneyImage->object->SetActive(true);
  flight->SetShow();
  if (moneytext) moneytext->text = engine::ToText(getMoneyCount);
  flight->Hide();
  // The call goes by name, so this string must match the method listed in METHODS.
  CallLater("hideAniMoney", kCoinSeconds);
}

void WatchADsGetRewardNoWait::hideAniMoney() {
  MoneyImage->Get<shell::UITween>()->Show();
  MoneyImage->object->SetActive(false);
}

void WatchAdGetRewardButtonEffect::OnPointerDown(const engine::PointerEvent&) {
  if (clickEffect) clickDir = 1;
}

void WatchAdGetRewardButtonEffect::OnPointerUp(const engine::PointerEvent&) {
  if (clickEffect) clickDir = 0;
}

void WatchAdGetRewardButtonEffect::OnFrame() {
  const float step = engine::Time().step;
  // At nowValue 1 and clickvalue 0.1, a press aims for 1.1 and a release for 1; MoveTowards limits
  // how far the scale gets in one frame.
  const engine::Vec3 target(nowValue * (1 + clickvalue * static_cast<float>(clickDir)));
  object->SetLocalScale(engine::MoveTowards(object->LocalScale(), target, step));
  if (!IsAnimate) return;
  // With animteValue at 0.1, the size grows from 1 to 1.1 in about half a second and then turns
  // back.
  nowValue += step * static_cast<float>(nowDir) * kBreathSpeed;
  if (nowValue < 1) nowDir = 1;
  if (nowValue > 1 + animteValue) nowDir = -1;
}

}  // namespace services
