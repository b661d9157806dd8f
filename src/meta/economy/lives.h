#pragma once

#include <vector>

#include "meta/economy/refill_dialog.h"
#include "meta/economy/refill_timer.h"

namespace meta {

/// Refills the player's lives by the wall clock, and mirrors their number in the preference "playerLife".
class PPAdder : public services::SDKComponent {
 public:
  static engine::Ref<PPAdder> GetSington();
  static int playerLife();
  static bool IsFull();
  static void AddPlayerLife(int lives);
  static void DecreasePLayerLife();
  /// Seconds until the next life: 0 or a little less on the frame that gives one.
  float nowLifeWaitTime() const { return nowLifeWaitTime_; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  RefillTimer timer_{"fristStart_Life", "lastRemainTime"};
  float nowLifeWaitTime_ = 0;
};

/// The dialog that offers a life for a video.
class PPAdderCanvas : public RefillDialog {
  bool IsFull() const override { return PPAdder::playerLife() > 9; }
  bool CountsDown() const override { return !PPAdder::IsFull(); }
  float SecondsLeft() const override { return PPAdder::GetSington()->nowLifeWaitTime(); }
  void Refill() override { PPAdder::AddPlayerLife(1); }
};

/// A row with a lit cell for each life. It moves towards the stored number by one cell a frame.
class LifeSlider : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> cells;
  engine::Ref<engine::Text> timeText;

  int LitCells() const;
  static void OnBuy();
  void SetPesent(int count);
  /// Lights one cell for 1, and puts one out for -1.
  void AddLife(int step);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace meta
