#include "meta/rewards/skip_level.h"

#include "engine/audio/audio_manager.h"
#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "meta/economy/refill_dialog.h"
#include "meta/economy/watch_ad_to_unlock_item.h"
#include "shell/data/progress.h"
#include "shell/scenes/loading.h"
#include "shell/time/time_manager.h"
#include "shell/ui/dialogs/info_windows_ctrl.h"

namespace meta {

using shell::Main;

COMPONENT(WatchAdToSkipLevelControl, engine::Component, FIELDS(skipButtons),
          METHODS(GetSkipButtons, OnAdNoAvailable, OnSkilLevel));
COMPONENT(WatchADsToSkipLevel, engine::Component, FIELDS(watchADToSkipLevel), METHODS(SuccessSkipLevel));
COMPONENT(skiplevelContral, engine::Component, FIELDS(buttons));

namespace {

void EnterNextLevel() {
  Main::Sington()->SetNextLevelUnlock();
  ++shell::Player()->nowlevel;
  shell::TimeManager::SetScale(1);
  shell::Loading::LoadScene(engine::SceneName());
}

}  // namespace

void WatchAdToSkipLevelControl::OnFirstFrame() {
  if (skipButtons.empty()) GetSkipButtons();
  const bool offered = CanShowSkipButton();
  for (const auto& button : skipButtons) {
    if (!offered) button->object->SetActive(false);
    button->onNoAvailable.Listen(this, [this] { OnAdNoAvailable(); });
    button->OnReward.Listen(this, [this] { OnSkilLevel(); });
  }
}

bool WatchAdToSkipLevelControl::CanShowSkipButton() const {
  const bool nextIsLocked = Main::Sington()->CanShowSkipLevelButton();
  if (nextIsLocked && !IsEnabled()) engine::LogInfo("Has Skip Level");
  const bool answer = nextIsLocked && IsEnabled();
  engine::LogInfo("Can Show Skip Button : {} --> {}", shell::Player()->nowlevel, engine::ToText(answer));
  return answer;
}

void WatchAdToSkipLevelControl::OnAdNoAvailable() {
  shell::InfoWindowsCtrl::AddInfo(object, WatchAdToUnlockItem::noAdsAvailable, "", true);
}

void WatchAdToSkipLevelControl::OnSkilLevel() {
  if (!CanShowSkipButton()) return;
  SetEnabled(false);
  engine::Sounds().StopEverything();
  EnterNextLevel();
}

void WatchADsToSkipLevel::OnFirstFrame() {
  if (!watchADToSkipLevel) return;
  watchADToSkipLevel->finishWatchAdAction = SuccessSkipLevel;
  watchADToSkipLevel->availableActionButton = RefillDialog::OnClickWatchVideo;
}

void WatchADsToSkipLevel::SuccessSkipLevel() {
  Main::Sington()->IsLastLevel() ? shell::Loading::LoadScene("Cover") : EnterNextLevel();
}

void skiplevelContral::OnFirstFrame() {
  for (const auto& button : buttons) button->SetActive(Main::Sington()->CanShowSkipLevelButton());
}

}  // namespace meta
