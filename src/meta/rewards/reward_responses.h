#pragma once

#include <functional>
#include <list>

#include "engine/ui/text.h"

namespace meta {

/// A floating "+N": a copy of a text that rises and fades.
class GetRewardAnim : public engine::Component {
 public:
  engine::Ref<engine::Object> targetText;
  float animTime = 2;
  float moveOffset = 40;

  void PlayAnim();

 private:
  void Anim2(const engine::Ref<engine::Object>& copy);
};

/// Rewards that wait for their animation. Each is paid once: when its time is up, or when its owner ends.
class PendingRewards {
 public:
  void PayAfter(const engine::Component* owner, float seconds, std::function<void()> pay);
  /// For the owner's OnDestroyed.
  void PayAll();

 private:
  std::list<std::function<void()>> pending_;
};

/// Pays coins for the events of a video button, with a floating text and counting numbers. Each text may be
/// missing.
class RewardResponses : public engine::Component {
 public:
  engine::Ref<engine::Object> cashAnim;  ///< carries a GetRewardAnim
  engine::Ref<engine::Text> cashAnimText;
  engine::Ref<engine::Text> TargetText, TargetTotalText;
  engine::Ref<engine::Text> TargetMultiText;  ///< one character, then the multiplier

  void CoinReward(int coin);
  /// Pays that share of the reward in `TargetText` on top of it.
  void CoinRewardWithAnim(float pesent);
  void CoinCountRewardWithAnim(int targetReward);
  void CoinCountRewardWithAnim(int reward, int targetReward, float pesent);
  void ToggleWatchAdButton();

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override { pending_.PayAll(); }
  /// Gives the effect's length.
  float FloatCoins(int coins);
  void CountUp(int reward, int targetReward, float pesent);

  PendingRewards pending_;
};

}  // namespace meta
