/*
 * Connects buttons and animated icons to SDKManager and to the state of the more-games list.
 * ReleaseButton turns a pointer release into OnReleased, where the more-games and rating buttons
 * first ask whether a page can open and otherwise show a message. The remaining code polls
 * readiness on each frame and switches between objects for the ready and the not-ready state.
 */
#include "services/ads/service_buttons.h"

#include "engine/core/core.h"
#include "promotion/views/promot_more_games_list.h"
#include "services/ads/reward_buttons.h"
#include "shell/ui/animations/ui_animation.h"
#include "shell/ui/dialogs/info_windows_ctrl.h"
#include "shell/ui/tweens/widget_tween.h"

namespace services {

COMPONENT(MoreGameButton, engine::Component,
          FIELDS(promotStateObject, unPromotStateObject, analyticsKeyWord, showPublisherPage, dialogType));
COMPONENT(MoreGameAnimation, engine::Component,
          FIELDS(hasObject, noObject, timeDuration, frameAnimation, uitweenname));
COMPONENT(NewSDKShow, engine::Component, METHODS(showMoreGame, showRateHandle));
COMPONENT(TwitterButton, engine::Component, METHODS(OpenTwitter));
COMPONENT(FaceBookButton, engine::Component, METHODS(OpenFacebook));
COMPONENT(RatemeButton, engine::Component, METHODS(ShowGameRatePage));
COMPONENT(InterstitialAdStateButton, engine::Component,
          FIELDS(adType, autoDetectAdStateAndChangeType, availableStateItems, noAvailableStateItems),
          METHODS(ShowInterstitialAds, SetAdState));

namespace {

/// How long a looping animation runs before the shake.
constexpr float kLoopSeconds = 0.5f;
constexpr const char* kNoStore = "The store cannot be opened on this device.";

}  // namespace

void ReleaseButton::OnPointerUp(const engine::PointerEvent& event) {
  // The release counts only over this object or something inside it, so dragging off the button
  // before letting go cancels the tap. A release over nothing has no hit.
  if (event.hit && event.hit->IsWithin(*object)) OnReleased();
}

void ReleaseButton::SayThereIsNoStore() {
  shell::InfoWindowsCtrl::AddInfo(object, kNoStore, "", /*isTip=*/true);
}

void MoreGameButton::OnReleased() {
  if (!SDKManager::Instance()->CanOpenMoreGames(showPublisherPage)) return SayThereIsNoStore();
  OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord);
}

void RatemeButton::OnReleased() {
  if (!SDKManager::Instance()->CanShowGameRatePage()) return SayThereIsNoStore();
  ShowGameRatePage();
}

void MoreGameButton::ToggleActive(const engine::Ref<engine::Object>& target, bool flag) {
  WatchAdButtonWithTwoStates::ToggleActive(target, flag);
}

void MoreGameButton::OnFrame() {
  currentPromotFlag = SDKManager::CheckMoreGameHadLoadPromot(dialogType);
  ToggleActive(promotStateObject, currentPromotFlag);
  ToggleActive(unPromotStateObject, !currentPromotFlag);
}

void MoreGameAnimation::OnFrame() {
  const bool ready = PromotSystem::PromotMoreGamesList::Instance()->readyToShow();
  hasObject->SetActive(ready);
  noObject->SetActive(!ready);
  if (!ready) return;
  // Unscaled time keeps the wait independent of the game's time scale. The timer stands still
  // while the list is not ready, and keeps its value.
  timer += engine::Time().unscaledStep;
  // The timer goes on growing during the animation, so isPlaying is what prevents a restart on the
  // next frame.
  if (!isPlaying && timer > timeDuration) Play();
}

void MoreGameAnimation::Play() {
  // Set before the animation starts, so that a finish that came at once would not be overwritten.
  isPlaying = true;
  const auto finish = WhileAlive([this] { Finish(); });
  // A loop count of 0 reports its own end. Any other takes the timed route below, with no end
  // callback given to the animation.
  if (frameAnimation->loop == 0) return frameAnimation->PlayOnce(finish, /*keepShown=*/true);
  frameAnimation->PlayOnce(nullptr, /*keepShown=*/true);
  tween::After(this, kLoopSeconds, finish);
}

void MoreGameAnimation::Finish() {
  isPlaying = false;
  // The next wait runs from the end of the animation: with a timeDuration of 5, the next start
  // comes just over 5 seconds after this point.
  timer = 0;
  Plumeo::Widget::UITween::ShowTween(uitweenname, /*ingorePreState=*/true);
}

void InterstitialAdStateButton::ToggleActive(const Objects& targets, bool flag) {
  for (const auto& target : targets) MoreGameButton::ToggleActive(target, flag);
}

void InterstitialAdStateButton::ShowInterstitialAds() const {
  SDKManager::Instance()->ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}

void InterstitialAdStateButton::SetAdState(bool flag) {
  // Both flags are written, so the comparison in OnFrame finds no difference until availability
  // changes.
  preAdStateFalg = adStateFlag = flag;
  ToggleActive(availableStateItems, flag);
  ToggleActive(noAvailableStateItems, !flag);
}

void InterstitialAdStateButton::OnFrame() {
  adStateFlag = IsAvailable();
  // The objects are touched only when the answer changes, not on each frame.
  if (adStateFlag != preAdStateFalg) SetAdState();
}

bool InterstitialAdStateButton::IsAvailable() const {
  const SDKManager& ads = *SDKManager::Instance();
  // Without detection only the button's own type counts. With it any ready type will do, since
  // ShowInterstitialAds can then replace the type with one that is ready.
  if (!autoDetectAdStateAndChangeType) return ads.IsReady(adType);
  return ads.IsInterstitialAdReady() || ads.IsInterstitialHouseAdReady() ||
         ads.IsFullScreenInterstitialHouseAdReady();
}

}  // namespace services
