/*
 * Drives a scene that exercises ads, analytics, level loading, the rating dialog, time scale and
 * stored preferences from buttons and text fields. OnFirstFrame logs the scene change and fills
 * the controls, and OnFrame moves the dot and shows the time scale. The analytics counter is kept
 * in run state rather than in the component, so it carries on when Reload or another load replaces
 * the scene. Most other methods pass a single request to the service concerned.
 */
#include "services/demo/sdk_demo_scene.h"

#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/analytics_event.h"
#include "services/demo/demo_controls.h"
#include "services/dialogs/exit_game.h"
#include "services/dialogs/rateme_level_handler.h"
#include "shell/scenes/scene_loading.h"
#include "shell/time/time_manager.h"

namespace services {

COMPONENT(SDKDemoScene, engine::Component,
          FIELDS(dot, speed, coverSceneName, gameScenName, levelInputField, levelIndexInputField,
                 timeScaleText, adPosition, adPositionDownItem),
          METHODS(ShowAd, ShowAdByPosition, LevelIndexChange, LoadCoverScene, LoadGameScene, LoadLevel,
                  Reload, TriggerComplete, ShowWinmenuButton, ShowRateme, ResetShowRateme, SetTimeScaleFreeze,
                  SetTimeScaleNormal, QuitGame, TestAnalytics, DeleteAllPlayerPrefs, OnOfferWallReward));

namespace {

/// Goes with each analytics event, and outlasts the scene.
int& Count() {
  // Being local to the function, this type cannot be named elsewhere, so other code cannot ask for
  // the same state by mistake.
  struct Counter {
    int count = 0;
  };
  return engine::RunState<Counter>().count;
}

}  // namespace

void SDKDemoScene::OnCreated() {
  if (IsEnabled()) ShowAd();
}

void SDKDemoScene::OnFirstFrame() {
  engine::LogInfo("SDKDemoScene -> Start ");
  // Starts the target at the dot itself; otherwise the dot would set off towards the origin before
  // any touch.
  if (dot) targetPosition = dot->Position();
  // Sends the count without raising it; only TestAnalytics increments it.
  AnalyticsEvent::LogEventHit("Change Scene", "Count:", Count());
  if (levelIndexInputField) levelIndexInputField->text = engine::ToText(Count());
  // A choice is merely stored; the ad is requested when ShowAdByPosition is called.
  OfferChoice(this, {adPositionDownItem}, adPosition, [this](auto chosen) { adPosition = chosen; });
}

void SDKDemoScene::OnFrame() {
  const engine::InputState& input = engine::Input();
  // The list is tested as well because back() on an empty one is undefined. With several touches
  // the last in the list sets the target.
  if (input.TouchBegan() && !input.Touches().empty())
    targetPosition = engine::Vec3(input.Touches().back().position, 0);
  // Speed times step limits the move: at speed 30 and a step of 0.02 the dot covers at most 0.6
  // units in this frame, and it does not overshoot the target.
  if (dot)
    dot->SetPosition(engine::MoveTowards(dot->Position(), targetPosition, speed * engine::Time().step));
  if (timeScaleText) timeScaleText->text = engine::ToText(shell::TimeManager::scale());
}

void SDKDemoScene::ShowAd() {
  // Matches part of the name, so a gameScenName of "Game" also accepts a scene called "Game2".
  if (engine::Contains(engine::SceneName(), gameScenName)) {
    SDKManager::ShowInterstitialAdWithoutAdPosition(/*ignoreMoreGameList=*/false, "");
  }
}

void SDKDemoScene::ShowAdByPosition() {
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(adPosition, /*ignoreMoreGameList=*/false);
}

void SDKDemoScene::LevelIndexChange() {
  // Text that does not parse as a number sets the count to 0. The next test event then carries 1.
  if (levelIndexInputField) Count() = engine::ParseInt(levelIndexInputField->text).value_or(0);
}

void SDKDemoScene::LoadLevel(const std::string& name) { shell::SceneLoading::LoadLevel(name); }

void SDKDemoScene::Reload() { LoadLevel(engine::SceneName()); }

void SDKDemoScene::TriggerComplete() {
  // The callback uses this component, which a scene load may destroy before the handler answers;
  // WhileAlive ties the callback to its lifetime.
  RatemeLevelHandler::Instance()->CompleteLevel(LevelText(), WhileAlive([this] { ShowWinmenuButton(); }));
}

void SDKDemoScene::ShowWinmenuButton() {
  engine::LogInfo("Show Winmenu Buttons");
  ShowRateme();
}

void SDKDemoScene::ShowRateme() { RatemeLevelHandler::Instance()->ShowRatemeDialog(); }

void SDKDemoScene::ResetShowRateme() { SDKManager::Instance()->ResetRateme(); }

void SDKDemoScene::SetTimeScaleFreeze() { shell::TimeManager::SetScale(0); }

void SDKDemoScene::SetTimeScaleNormal() { shell::TimeManager::SetScale(1); }

void SDKDemoScene::QuitGame() { ExitGame::QuitGame(); }

void SDKDemoScene::TestAnalytics(const std::string& eventName) {
  // The increment comes before the call's value is taken: after a count of 4 the event carries 5.
  AnalyticsEvent::LogEventHit(eventName, "Count:", ++Count());
}

void SDKDemoScene::DeleteAllPlayerPrefs() {
  // The keys are removed before the question appears, so answering "No" keeps the game running but
  // does not bring the data back.
  for (const auto& [key, value] : engine::PreferenceValues(engine::Prefs().All()))
    engine::Prefs().Remove(key);
  shell::MessageBox::ShowYesNoDialog("Has Delete all playerprefs data. quit to restart now", "Yes",
                                     ExitGame::QuitGame, "No", CloseMessage);
}

void SDKDemoScene::OnOfferWallReward(int total) { ShowTip(fmt::format("Offer Wall Reward ({0})", total)); }

}  // namespace services
