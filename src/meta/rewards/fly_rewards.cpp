/*
 * Draws a weighted reward and pays it once its floating text has played; a press effect for
 * buttons sits beside it. InvokeRandomAction tries the special first reward, then draws from
 * actionList and runs both the entry's event and its handler. FlyRewardsDemo fills that list with
 * one fuel action, which goes through a dialog and PlayRewardAnim before the fuel is added.
 * Payments still waiting when FlyRewards is destroyed are made then.
 */
#include "meta/rewards/fly_rewards.h"

#include "engine/core/core.h"
#include "engine/storage/preferences.h"
#include "meta/economy/fuel.h"
#include "meta/rewards/flying_gift.h"
#include "shell/data/mode_info.h"

namespace meta {

RECORD(FlyRewards::ActionConfigure, FIELDS(weight, action));
COMPONENT(FlyRewards, engine::Component,
          FIELDS(onlyFirstGiftReward, GiftFlyRewardFirstTimePrefsKey, firstRewardAction, actionList),
          METHODS(InvokeRandomAction));
COMPONENT(FlyRewardsDemo, engine::Component, FIELDS(FlyRewardsAciton, oilRewardText, oilRewarAnim),
          METHODS(AddoilPercent));
COMPONENT(ButtonScaleTween_FlyReward, engine::Component,
          FIELDS(onlyOnClickEvent, isRelative, hasCaculateScaleValue, scaleTarget, tweenTime, ease, oldScale,
                 animRoot));

// Subtracts weights from a draw between 0 and their sum until it falls below zero. With weights 30
// and 70, a draw of 20 gives -10 and index 0, while 45 leaves 15 and falls through to index 1. The
// last entry is not tested, so rounding cannot leave the draw without a result.
int FlyRewards::GetRandomActionIndex() const {
  float total = 0;
  for (const ActionConfigure& entry : actionList) total += entry.weight;
  float drawn = engine::Random().Float(0, total);
  const int last = static_cast<int>(actionList.size()) - 1;
  for (int index = 0; index < last; ++index) {
    if ((drawn -= actionList[index].weight) < 0) return index;
  }
  return last;
}

// The weight serves as a switch here: above 0 it enables the special reward, and the exchange
// clears it, so one component tries at most once. The stored key carries the rule beyond this run.
bool FlyRewards::TakeFirstReward() {
  if (std::exchange(firstRewardAction.weight, 0) <= 0) return false;
  if (onlyFirstGiftReward && engine::Prefs().GetInt(GiftFlyRewardFirstTimePrefsKey) != 0) return false;
  engine::Prefs().SetInt(GiftFlyRewardFirstTimePrefsKey, 1);
  engine::LogInfo("{}", GiftFlyRewardFirstTimePrefsKey);
  return true;
}

void FlyRewards::InvokeRandomAction() {
  if (TakeFirstReward()) return firstRewardAction.action.Raise();
  const int index = GetRandomActionIndex();
  engine::LogInfo("Random Action Index {} --> TIme  {}", index, engine::Time().game);
  if (index < 0) return engine::LogError("Null Action");
  actionList[index].action.Raise();
  // Copied out first, so that the handler may replace actionList while it runs.
  if (const auto handler = actionList[index].handler) handler();
}

void FlyRewards::PlayRewardAnim(int count, const engine::Ref<engine::Text>& text,
                                const engine::Ref<GetRewardAnim>& anim, std::function<void()> completion) {
  if (!text || !anim) return completion();
  text->text = fmt::format("+{}", count);
  anim->PlayAnim();
  pending_.PayAfter(this, anim->animTime, std::move(completion));
}

void FlyRewardsDemo::OnFirstFrame() {
  FlyRewardsAciton->SetActionList({});
  FlyRewardsAciton->AddActionList(WhileAlive([this] { AddoilPercent(100); }), 100);
  if (!shell::ModeInfo::GetSington()->IsInFreeMode()) object->SetActive(false);
}

// The fuel is added after OK and the effect. The payment captures the amount alone, not this, so
// it does not depend on this component still being there.
void FlyRewardsDemo::AddoilPercent(float oilPercent) {
  ShowDialogTip(fmt::format("You got <color=green>{}</color> % petrol.", oilPercent), WhileAlive([=, this] {
                  FlyRewardsAciton->PlayRewardAnim(
                      static_cast<int>(oilPercent), oilRewardText, oilRewarAnim,
                      [oilPercent] { OilAdder::WatchADsdPlayerLife(oilPercent); });
                }));
}

void FlyRewardsDemo::ShowDialogTip(const std::string& info, std::function<void()> completion) {
  Get<FlyRewardControl>()->dialogPanel_FlyReward->ShowInfo(info, true, {.OKFunction = std::move(completion)});
}

void ButtonScaleTween_FlyReward::OnFirstFrame() {
  if (!animRoot) animRoot = object;
}

// Taken at the first press, not before: the button may be scaled by then, as the flying gift is.
void ButtonScaleTween_FlyReward::CaculateScaleValue() {
  // With a root scale of 2, a scaleTarget of 1.1 becomes 2.2 and oldScale becomes 2. The division
  // needs the former oldScale, so it comes first.
  if (!isRelative || std::exchange(hasCaculateScaleValue, true)) return;
  scaleTarget *= animRoot->LocalScale() / oldScale;
  oldScale = animRoot->LocalScale();
}

tween::Tween ButtonScaleTween_FlyReward::ScaleTo(engine::Vec3 scale) const {
  tween::Kill(animRoot);
  return tween::Scale(animRoot, scale, tweenTime).Ease(ease).Unscaled();
}

// The bounce is two yoyo loops, out and back to where it began. The scale is reset first because
// ScaleTo kills a running tween, and a quick second press would otherwise bounce from a
// half-finished scale.
void ButtonScaleTween_FlyReward::OnPointerDown(const engine::PointerEvent&) {
  CaculateScaleValue();
  if (onlyOnClickEvent) animRoot->SetLocalScale(oldScale);
  ScaleTo(scaleTarget).Loops(onlyOnClickEvent ? 2 : 1, tween::LoopType::Yoyo);
}

void ButtonScaleTween_FlyReward::OnPointerUp(const engine::PointerEvent&) {
  if (onlyOnClickEvent || !animRoot) return;
  CaculateScaleValue();
  ScaleTo(oldScale);
}

}  // namespace meta
