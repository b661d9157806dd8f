/*
 * Plays the logos and loads the next scene side by side, and enters that scene when both are
 * ready. The first frame starts the services, the logos and a delayed Load_Scene, whose routine
 * keeps the load held until hasFinishLogo is set by the last fade or by ChangeScene. The way out
 * leads through the list of more games or straight to CheckShowAd, and either path lets the scene
 * in by clearing async->held. The stored first-launch flag affects both the choice of scene and
 * whether the list may show.
 */
#include "app/splash_screen.h"

#include "engine/core/core.h"
#include "engine/render/display.h"
#include "engine/storage/preferences.h"
#include "engine/ui/tweens.h"
#include "promotion/views/promot_more_games_list.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/analytics_event.h"
#include "shell/time/time_manager.h"

namespace app {

using PromotSystem::PromotMoreGamesList;
using services::AnalyticsEvent;
using services::SDKManager;

RECORD(SplashScreen::SplashImage, FIELDS(splashSprite, initColor, showColor, hideColor, showDuration,
                                         keepDuration, hideDuration, useScale));
COMPONENT(SplashScreen, engine::Component,
          FIELDS(menuAnalyticsName, showPromotMoreGameList, showSplashLoadingAd, preloadScene,
                 additionPreloadSceneDelay, firstStartUpScene, prefsKey_hasStartUpBefore, splashImage,
                 splashAnims),
          METHODS(Load_Scene, CheckShowAd, ChangeScene));

namespace {

constexpr int kTitleScene = 1;
constexpr float kLogoGrowth = 1.1f;
constexpr float kPreloadedEnough = 0.8f;
constexpr float kHeldProgress = 0.9f;

float RealTime() { return static_cast<float>(engine::Time().real); }

}  // namespace

bool SplashScreen::hasStartUpBefore() const { return engine::Prefs().GetFlag(prefsKey_hasStartUpBefore); }

// While the logo shows, rather than in the first level.
void SplashScreen::OnCreated() { engine::TheDisplay().Prepare(); }

void SplashScreen::OnFirstFrame() {
  SDKManager::Instance();
  PromotMoreGamesList::Instance()->InitWithCheckTimeout();
  // This reads the flag before LoadNextScene sets it, so the first launch goes without the list.
  if (!hasStartUpBefore()) showPromotMoreGameList = false;
  shell::TimeManager::SetScale(1);
  ShowLogo([this] { hasFinishLogo = true; });
  CallLater("Load_Scene", splashAnims.size() < 2 ? 1 : 0.1f);
}

// Two sequences start together: one fades the logos in and out in turn, the other makes them grow.
// Only the fades decide when `done` is called. The copies are all made at once, so a logo whose
// initColor is not clear is visible before its turn.
void SplashScreen::ShowLogo(tween::Callback done) {
  hasFinishLogo = false;
  const tween::Sequence fades(this);
  const tween::Sequence growth(this);
  for (const SplashImage& logo : splashAnims) {
    const auto image = NewLogo(logo);
    fades.Append(tween::Tint(image, logo.showColor, logo.showDuration)).Wait(logo.keepDuration);
    // Comparing addresses finds the last element itself, even when another logo has the same
    // values. This needs the loop variable to be a reference.
    if (logo.hideDuration > 0 && &logo != &splashAnims.back()) {
      fades.Append(tween::Tint(image, logo.hideColor, logo.hideDuration));
    }
    if (logo.useScale) {
      // With the default durations a logo grows for 0.5 + 0.5 + 0.5 = 1.5 seconds.
      const float seconds = logo.showDuration + logo.keepDuration + logo.hideDuration;
      growth.Append(tween::Scale(image->object, image->object->LocalScale() * kLogoGrowth, seconds));
    }
  }
  fades.OnComplete(this, std::move(done));
}

engine::Ref<engine::Image> SplashScreen::NewLogo(const SplashImage& logo) const {
  // The copy goes under the template's own parent and is switched on explicitly, so the template
  // itself may stay inactive.
  auto image = engine::Instantiate(splashImage, {.parent = splashImage->object->Parent()});
  image->object->SetActive(true);
  image->sprite = logo.splashSprite;
  image->color = logo.initColor;
  return image;
}

engine::Routine SplashScreen::LoadNextScene() {
  AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
  if (!preloadScene.empty()) co_await Preload();

  async = engine::LoadSceneInBackground(ChooseNextScene());
  // Holding the load keeps it from replacing this scene while logos are still playing.
  // ShowMoreGames or CheckShowAd releases it.
  async->held = true;
  // Set only after ChooseNextScene has read it. The other way round, no launch would ever enter
  // firstStartUpScene.
  engine::Prefs().SetFlag(prefsKey_hasStartUpBefore, true);
  while (async->progress < kHeldProgress || !hasFinishLogo) co_await engine::EndOfFrame();

  showPromotMoreGameList ? ShowMoreGames() : CheckShowAd(false);
}

// Looks at the progress once per game second until it reaches 0.8, then waits the extra delay. A
// load that is already that far costs the delay alone.
engine::Routine SplashScreen::Preload() {
  const auto load = engine::LoadSceneInBackground(preloadScene, engine::SceneMode::Add);
  while (load->progress < kPreloadedEnough) co_await engine::GameSeconds(1);
  co_await engine::GameSeconds(additionPreloadSceneDelay);
}

std::string SplashScreen::ChooseNextScene() {
  if (firstStartUpScene.empty() || hasStartUpBefore()) return engine::SceneAt(kTitleScene);
  // Going straight to firstStartUpScene switches the splash ad off, so the later CheckShowAd
  // enters the scene without one. The exchange also keeps the log line to the case where the ad
  // was on.
  if (std::exchange(showSplashLoadingAd, false)) {
    engine::LogInfo("diable showSplashLoadingAd while directly enter {}", firstStartUpScene);
  }
  return firstStartUpScene;
}

void SplashScreen::ShowMoreGames() {
  // The answer may come only after a timeout, so both callbacks are bound to this object's life:
  // they touch its members.
  const auto shown = WhileAlive([this] {
    async->held = false;
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " house-ad page popup times {0}");
    engine::LogInfo("SplashScreen.CheckShowAd  show moregames success  -> Time:({})", RealTime());
  });
  // When the list does not appear, the scene is still held, and CheckShowAd is what releases it.
  const auto notShown = WhileAlive([this] { CheckShowAd(/*ignoreMoreGameList=*/true); });
  PromotMoreGamesList::Instance()->ShowAndCheckAfterTimeout(shown, notShown, true, true);
}

void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
  engine::LogInfo(
      "SplashScreen.CheckShowAd, showSplashLoadingAd:({}), ignoreMoreGameList:({}),  -> Time:({})",
      engine::ToText(showSplashLoadingAd), engine::ToText(ignoreMoreGameList), RealTime());
  // There is no load until LoadNextScene has passed the preload, and this method is public, so it
  // can be called before there is anything to release.
  if (async) async->held = false;
  if (showSplashLoadingAd) {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(PromotSystem::InterstitialAdPosition::SplashScreen,
                                                    ignoreMoreGameList);
  }
}

}  // namespace app
