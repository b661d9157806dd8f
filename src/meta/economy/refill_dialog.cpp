/*
 * Runs the shared course of a refill dialog: a finished video plays a sound, calls the derived
 * class's Refill and destroys the dialog. The mask is set on the first frame and again on each
 * "CheckBuyState" notification, while the countdown text is rewritten every frame.
 */
#include "meta/economy/refill_dialog.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "services/ads/sdk_manager.h"
#include "shell/messages/notification_center.h"
#include "shell/time/wall_stamp.h"

namespace meta {

COMPONENT(RefillDialog, services::SDKComponent, FIELDS(WatchReward, watchADsMask, remainTime_OneLife),
          METHODS(CheckBuyState, OnClose));

void RefillDialog::OnFirstFrame() {
  if (WatchReward) {
    WatchReward->finishWatchAdAction = WhileAlive([this] { SuccessWatchADs(); });
    WatchReward->availableActionButton = OnClickWatchVideo;
  }
  CheckBuyState();
  shell::Hub()->AddObserver(this, "CheckBuyState");
}

void RefillDialog::OnFrame() {
  remainTime_OneLife->text = shell::CountdownText(CountsDown() ? SecondsLeft() : 0);
}

void RefillDialog::OnClickWatchVideo(const engine::Ref<services::RewardWatchAdButton>& button) {
  services::SDKManager::Instance()->WatchRewardAd(button);
}

void RefillDialog::SuccessWatchADs() {
  engine::Sounds().Play("Buy");
  Refill();
  object->Destroy();
}

}  // namespace meta
