#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "meta/rewards/reward_responses.h"

namespace meta {

/// Draws one of some rewards by their weights. The very first may be a special one.
class FlyRewards : public engine::Component {
 public:
  struct ActionConfigure {
    float weight = 0;
    engine::Event<> action;
    std::function<void()> handler;  ///< for an action that code has added
  };

  bool onlyFirstGiftReward = true;  ///< the special one is given once for each installation
  std::string GiftFlyRewardFirstTimePrefsKey = "GiftFlyRewardFirstReward";
  ActionConfigure firstRewardAction;
  std::vector<ActionConfigure> actionList;

  void SetActionList(std::vector<ActionConfigure> actions) { actionList = std::move(actions); }
  void AddActionList(std::function<void()> handler, float weight) {
    actionList.push_back({weight, {}, std::move(handler)});
  }
  /// -1 without actions.
  int GetRandomActionIndex() const;
  void InvokeRandomAction();
  /// Floats "+count" up, and pays afterwards; at once when the text or the effect is missing.
  void PlayRewardAnim(int count, const engine::Ref<engine::Text>& text,
                      const engine::Ref<GetRewardAnim>& anim, std::function<void()> completion);

 private:
  void OnDestroyed() override { pending_.PayAll(); }
  bool TakeFirstReward();

  PendingRewards pending_;
};

/// What this game's gift holds: a tank of fuel. It switches the gift off outside free drive.
class FlyRewardsDemo : public engine::Component {
 public:
  engine::Ref<FlyRewards> FlyRewardsAciton;
  engine::Ref<engine::Text> oilRewardText;
  engine::Ref<GetRewardAnim> oilRewarAnim;

  void AddoilPercent(float oilPercent);
  void ShowDialogTip(const std::string& info, std::function<void()> completion);

 private:
  void OnFirstFrame() override;
};

/// Press feedback that is relative to the button's own scale, and may play as one bounce.
class ButtonScaleTween_FlyReward : public engine::Component,
                                   public engine::PressListener,
                                   public engine::HoverListener {
 public:
  bool onlyOnClickEvent = false;
  bool isRelative = true;  ///< the press scales by `scaleTarget` from the scale of the first press
  bool hasCaculateScaleValue = false;
  engine::Vec3 scaleTarget{1.1f};
  float tweenTime = 0.3f;
  tween::Ease ease = tween::Ease::OutExpo;
  engine::Vec3 oldScale{1};
  engine::Ref<engine::Object> animRoot;  ///< by default its own object

  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  void OnPointerExit(const engine::PointerEvent& event) override { OnPointerUp(event); }

 private:
  void OnFirstFrame() override;
  void CaculateScaleValue();
  tween::Tween ScaleTo(engine::Vec3 scale) const;
};

}  // namespace meta
