/*
 * Drives buttons that switch between two looks as rewarded videos become ready or run out.
 * CheckAdState asks the SDKManager in each frame and normally redraws through ShowLook only when
 * the answer differs from the look shown. A click acts on the flag from the last check: a
 * self-starting button requests the video or raises onNoAvailable, while a held button leaves that
 * to its holder's actions.
 */
#include "services/ads/reward_buttons.h"

#include "engine/core/core.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/analytics_event.h"
#include "shell/scenes/scene_loading.h"
#include "shell/ui/dialogs/info_windows_ctrl.h"

namespace services {

using shell::InfoWindowsCtrl;
using shell::SceneLoading;

COMPONENT(VideoStateButton, SDKComponent,
          METHODS(OnClickWatchVideo, SetAdState, CheckAdState, CheckVidwoAdPreloadState));
COMPONENT(HeldVideoButton, VideoStateButton,
          FIELDS(adStateAvailableText, adStateNoAvailableText, adStateImage, availableSprite,
                 noAvailableSprite));
COMPONENT(RewardWatchAdButton, HeldVideoButton, FIELDS(showNoVailableAdDialog));
COMPONENT(RewardWatchAdButtonItem, HeldVideoButton, METHODS(OnClickNoAvailableVideo));
COMPONENT(SelfStartingVideoButton, VideoStateButton,
          FIELDS(availableObject, noAvailableObject, onNoAvailable, OnReward));
COMPONENT(WatchAdWitchTwoStates_FlyReward, SelfStartingVideoButton);
COMPONENT(WatchAdButtonWithTwoStates, SelfStartingVideoButton, FIELDS(analyticsKeyWord));
COMPONENT(NoADAvailable, engine::Component, METHODS(OnClick));

void VideoStateButton::SetAdState() {
  preAdStateFalg = adStateFlag;
  ShowLook(adStateFlag);
}

// When a video arrives, adStateFlag turns true while preAdStateFalg is still false, so SetAdState
// runs once and makes them equal; later frames draw nothing. ignorePreState redraws even without a
// change.
void VideoStateButton::CheckAdState(bool ignorePreState) {
  adStateFlag = SDKManager::Instance()->IsRewardAdReady();
  if (ignorePreState || adStateFlag != preAdStateFalg) SetAdState();
}

void HeldVideoButton::ShowLook(bool ready) {
  if (adStateNoAvailableText) adStateNoAvailableText->object->SetActive(!ready);
  if (adStateAvailableText) adStateAvailableText->object->SetActive(ready);
  if (adStateImage) adStateImage->sprite = ready ? availableSprite : noAvailableSprite;
}

void RewardWatchAdButton::ShowLook(bool ready) {
  HeldVideoButton::ShowLook(ready);
  // Has to follow the base call, because the size comes from the sprite that call puts in place.
  if (adStateImage) adStateImage->SetNativeSize();
}

void RewardWatchAdButton::OnClickWatchVideo() {
  // Read before the actions run, since one of them may recheck the state and change adStateFlag.
  const bool ready = adStateFlag;
  VideoButtonActions::OnClickWatchVideo();
  if (!ready && showNoVailableAdDialog)
    InfoWindowsCtrl::AddInfo(object, InfoWindowsCtrl::notAdCheckinternet, "", /*isTip=*/true);
}

void SelfStartingVideoButton::ShowLook(bool ready) {
  SceneLoading::SetActive(availableObject, ready);
  SceneLoading::SetActive(noAvailableObject, !ready);
}

void SelfStartingVideoButton::OnClickWatchVideo() {
  adStateFlag ? SDKManager::Instance()->WatchRewardAd(this) : onNoAvailable.Raise();
}

void SelfStartingVideoButton::OnRewardAdCompleted() {
  // Comes first so that OnReward's listeners find the look up to date.
  CheckVidwoAdPreloadState();
  OnReward.Raise();
}

void WatchAdButtonWithTwoStates::ToggleActive(const engine::Ref<engine::Object>& target, bool flag) {
  SceneLoading::SetActive(target, flag);
}

void WatchAdButtonWithTwoStates::OnCreated() {
  // Unlike the base, leaves both objects untouched when the button is not enabled at creation.
  if (IsEnabled()) SetAdState();
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
  // Taps are reported before the base looks at readiness, so those without a video count too.
  if (onClickWatchVideoAnalyticsAction) onClickWatchVideoAnalyticsAction();
  AnalyticsEvent::LogEventCount(analyticsKeyWord, "tap times {0}");
  SelfStartingVideoButton::OnClickWatchVideo();
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
  AnalyticsEvent::LogEventCount(analyticsKeyWord, "success times {0}");
  SelfStartingVideoButton::OnRewardAdCompleted();
}

void NoADAvailable::OnClick() {
  InfoWindowsCtrl::AddInfo(object, "Please check you internet connection!", "", /*isTip=*/true);
}

}  // namespace services
