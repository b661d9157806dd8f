#pragma once

#include <functional>

#include "engine/ui/text.h"

namespace shell {

/// A number that counts to each new value in a second, also while the game stands.
class NumberShowWithAnim : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  int money = 232;         ///< the last value asked for
  bool firstEnter = true;  ///< the next value is shown at once
  bool FreshFlag = true;   ///< not counting; a value that comes during a count is dropped

  void StartUpdate() { updating_ = Run(DoUpdate()); }
  void StopUpdate() { updating_.Stop(); }
  void FreashCoins(int target);
  static engine::Routine DoAnim(engine::Ref<engine::Text> label, int from, int to, float duration,
                                std::function<void()> done);

 protected:
  void OnEnabled() override { StartUpdate(); }
  void OnDisabled() override;
  /// Runs while the component is enabled, to feed it values.
  virtual engine::Routine DoUpdate() { co_await engine::NextFrame(); }

 private:
  engine::RoutineHandle updating_, counting_;
};

/// The player's coins.
class moneyShow : public NumberShowWithAnim {
 public:
  enum class moneyType { money };

  moneyType _moneyType = moneyType::money;

 private:
  engine::Routine DoUpdate() override;
};

}  // namespace shell
