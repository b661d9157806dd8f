#pragma once

#include "services/ads/reward_buttons.h"

namespace meta {

/// The base of the dialogs that trade a video for fuel or for a life.
class RefillDialog : public services::SDKComponent {
 public:
  engine::Ref<services::RewardWatchAdButton> WatchReward;
  engine::Ref<engine::Object> watchADsMask;  ///< covers the button while there is nothing to refill
  engine::Ref<engine::Text> remainTime_OneLife;

  virtual void CheckBuyState() { watchADsMask->SetActive(IsFull()); }
  static void OnClickWatchVideo(const engine::Ref<services::RewardWatchAdButton>& button);
  void SuccessWatchADs();
  virtual void OnClose() { object->Destroy(); }

 protected:
  void OnFirstFrame() override;

 private:
  virtual bool IsFull() const = 0;
  /// The dialog shows the time left while this holds, and 0 otherwise.
  virtual bool CountsDown() const { return !IsFull(); }
  virtual float SecondsLeft() const = 0;
  virtual void Refill() = 0;
  void OnFrame() override;
};

}  // namespace meta
