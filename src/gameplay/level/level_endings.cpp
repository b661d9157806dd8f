// How a level ends: the win with its stars and coins, the time-out and the crash.
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/playlist_controller.h"
#include "engine/core/core.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/level/car_park_ui_ctrl.h"
#include "services/ads/sdk_manager.h"
#include "services/dialogs/rateme_level_handler.h"
#include "shell/data/mode_info.h"
#include "shell/data/progress.h"
#include "shell/time/time_manager.h"
#include "shell/ui/tweens/ui_tween.h"

namespace gameplay {

using engine::Sounds;
using PromotSystem::InterstitialAdPosition;
using services::SDKManager;
using shell::TimeManager;
using shell::UITween;

void CarParkGameRule::TimeOut() {
  if (!BeginEnding()) return;
  isFail = true;
  uiCtrl->ShowInfo("Time Out!");
  Sounds().Play("TimeOut");
  // tween::After counts unscaled seconds, so the delays in these endings last as long as written
  // even when the game is slowed or stopped.
  tween::After(this, 1, [this] { ShowFail(); });
}

void CarParkGameRule::ShowOutSideOver() {
  if (!BeginEnding()) return;
  // At half speed the two seconds before the fail panel let one second of the game pass, in which
  // the crash plays out.
  TimeManager::SetScale(0.5f);
  uiCtrl->ShowInfo("Your vehicle crashed!");
  Sounds().Play("TimeOut");
  tween::After(this, 2, [this] { ShowFail(); });
}

void CarParkGameRule::ShowFail() {
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameFail, false);
  TimeManager::SetScale(0);
  Sounds().Stop("police");
  uiCtrl->OpenFail();
}

void CarParkGameRule::MissionComplete() {
  if (!BeginEnding()) return;
  // Stops the countdown at once. ShowWinUI comes four seconds later, and at a scale of 0.3 the
  // clock would otherwise lose another 1.2 seconds and perhaps a star.
  isWin = true;
  UITween::ShowTween("CompleteTipPanel");
  TimeManager::SetScale(0.3f);
  if (userCar) {
    // This also blocks the camera button, because CameraNextChange returns when the vehicle cannot
    // be controlled.
    userCar->canControl = false;
    StopVehicle();
    for (const auto& source : userCar->object->GetAllInChildren<engine::AudioSource>())
      source->SetEnabled(false);
  }
  engine::Playlists().Stop();
  Sounds().Stop("police");
  Sounds().Play("LevelComplete");
  tween::After(this, 4, [this] { ShowWinUI(); });
}

void CarParkGameRule::ShowWin() {
  if (!BeginEnding()) return;
  isWin = true;
  TimeManager::SetScale(0.5f);
  engine::Playlists().Stop();
  Sounds().Play("LevelComplete");
  tween::After(this, 3, [this] { ShowWinUI(); });
}

void CarParkGameRule::ShowWinUI() {
  UITween::HideTween("CompleteTipPanel");
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameComplete, false);
  TimeManager::SetScale(0);
  uiCtrl->OpenWin();
  // Put into their hidden state first, so that the stars and buttons can be revealed one after
  // another below.
  for (const char* name : {"winOver", "winOver1", "Star1", "Star2", "Star3"}) UITween::SetTweenHide(name);

  const int stars = RevealStars();
  PayReward(stars);
  shell::Main::Sington()->SetNextLevelUnlock();
  const int needed = shell::Player()->unlockStarsNumber;
  // Asked after PayReward has stored the new stars. A needed number of zero or less keeps the text
  // hidden.
  uiCtrl->freeModeText->SetActive(needed > 0 && shell::ModeInfo::GetSington()->NowStarNumber() >= needed);
  RevealResultButtons(stars);
}

int CarParkGameRule::RevealStars() {
  const std::pair<engine::Ref<engine::Object>, float> stars[] = {
      {star1, levelData().g1st}, {star2, levelData().g2st}, {star3, levelData().g3st}};
  int number = 0, earned = 0;
  for (const auto& [star, threshold] : stars) {
    ++number;
    // Each star is tested by itself. With thresholds of 20, 40 and 60, a time of 50 shows two
    // stars, and a time of exactly 40 shows one.
    star->SetActive(time > threshold);
    if (time <= threshold) continue;
    UITween::ShowTween(fmt::format("Star{}", number));
    ++earned;
  }
  return earned;
}

void CarParkGameRule::PayReward(int stars) {
  // Only stars beyond the stored record pay. With a record of 1, 3 stars now and 50 coins a star,
  // 2 new stars give 100. At the default rate 42.7 seconds left count as 42 and give 420, so with
  // 30 extra coins the player gets 550. A worse replay gives 0 new stars and leaves the record
  // alone.
  const int newStars = std::max(stars - levelData().nowStars, 0);
  levelData().nowStars += newStars;
  const int starMoney = levelData().money * newStars;
  const int secondsLeft = static_cast<int>(time);
  const int timeMoney = static_cast<int>(timeBonusRate * static_cast<float>(secondsLeft));
  uiCtrl->SetWinInfo(starMoney, timeMoney, nowMoney, fmt::format("x{}    x{}", newStars, levelData().money),
                     fmt::format("x{}    x{}", secondsLeft, timeBonusRate),
                     fmt::format("x{}    x1", nowMoney));
  shell::AddCoins(starMoney + timeMoney + nowMoney);
}

void CarParkGameRule::RevealResultButtons(int stars) {
  // The first button waits longer the more stars there are: 1 second for none, 1.9 for three. The
  // second comes no earlier than half a second after it, once CompleteLevel calls back.
  const float starsShown = 1 + 0.3f * static_cast<float>(stars);
  tween::After(this, starsShown, [] { UITween::ShowTween("winOver"); });
  tween::After(this, starsShown + 0.5f, [] {
    services::RatemeLevelHandler::GetInstance()->CompleteLevel(engine::ToText(shell::Player()->nowlevel),
                                                               [] { UITween::ShowTween("winOver1"); });
  });
}

}  // namespace gameplay
