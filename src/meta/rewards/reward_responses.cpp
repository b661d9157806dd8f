/*
 * Pays coin rewards and shows them as floating and counting numbers. GetRewardAnim floats a copy
 * of a label, and PendingRewards holds payments until such an effect ends. CoinReward pays after
 * the effect, whereas the CoinCountRewardWithAnim path pays first and lets the labels catch up in
 * CountUp. Labels and effects are optional, and the labels' own text supplies the starting
 * numbers.
 */
#include "meta/rewards/reward_responses.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "engine/ui/tweens.h"
#include "services/ads/reward_buttons.h"
#include "services/ads/reward_offers.h"
#include "shell/data/progress.h"
#include "shell/ui/counting_numbers.h"
#include "shell/ui/state_buttons.h"

namespace meta {

using engine::Ref;
using engine::Sounds;

COMPONENT(GetRewardAnim, engine::Component, FIELDS(targetText, animTime, moveOffset), METHODS(PlayAnim));
COMPONENT(RewardResponses, engine::Component,
          FIELDS(cashAnim, cashAnimText, TargetText, TargetTotalText, TargetMultiText),
          METHODS(CoinReward, CoinRewardWithAnim, CoinCountRewardWithAnim, ToggleWatchAdButton));

namespace {

// Reads the number a label shows, after skipping some leading characters: "x3" with 1 skipped
// gives 3. The skip is measured by the size of that prefix, so a character of several bytes is
// passed whole. A missing label or text that is no number gives 0.
int NumberIn(const Ref<engine::Text>& label, int skippedCharacters = 0) {
  if (!label) return 0;
  return engine::ParseInt(label->text.substr(engine::FirstCharacters(label->text, skippedCharacters).size()))
      .value_or(0);
}

}  // namespace

// Animates a copy, so the label itself keeps its place and effects may overlap. The rise takes 80%
// of animTime and the fade 20%: 1.6 s and 0.4 s of 2 s.
void GetRewardAnim::PlayAnim() {
  if (!targetText) return;
  const Ref<engine::Object> copy = engine::Instantiate(targetText, {targetText->Parent()});
  copy->SetActive(true);
  copy->SetLocalScale(engine::Vec3(1));
  tween::MoveLocalY(copy, copy->LocalPosition().y + moveOffset, animTime * 0.8f)
      .Unscaled()
      .OnComplete(this, [this, copy] { Anim2(copy); });
}

void GetRewardAnim::Anim2(const Ref<engine::Object>& copy) {
  tween::Fade(copy->GetOrAdd<engine::CanvasGroup>(), 0, animTime * 0.2f).Unscaled().OnComplete(this, [copy] {
    copy->Destroy();
  });
}

// The timer keeps an iterator to its entry, so pending_ needs a container whose iterators survive
// other inserts and erases. The entry is removed before it is paid, which keeps PayAll from paying
// it again.
void PendingRewards::PayAfter(const engine::Component* owner, float seconds, std::function<void()> pay) {
  const auto entry = pending_.insert(pending_.end(), std::move(pay));
  tween::After(owner, seconds, [this, entry] {
    const std::function<void()> due = std::move(*entry);
    pending_.erase(entry);
    due();
  });
}

// For the end of the owner: timers from PayAfter still point into the list emptied here, so they
// must not fire afterwards.
void PendingRewards::PayAll() {
  for (const std::function<void()>& pay : std::exchange(pending_, {})) pay();
}

void RewardResponses::OnFirstFrame() { shell::SetActiveIfSet(cashAnim, false); }

float RewardResponses::FloatCoins(int coins) {
  if (cashAnimText) cashAnimText->text = fmt::format("+{}", coins);
  if (!cashAnim) return 0;
  const auto effect = cashAnim->Get<GetRewardAnim>();
  effect->PlayAnim();
  return effect->animTime;
}

void RewardResponses::CoinReward(int coin) {
  const auto pay = [coin] {
    Sounds().Play("Buy");
    shell::AddCoins(coin);
  };
  cashAnimText&& cashAnim ? pending_.PayAfter(this, FloatCoins(coin), pay) : pay();
}

void RewardResponses::CoinRewardWithAnim(float pesent) {
  const int reward = NumberIn(TargetText);
  CoinCountRewardWithAnim(reward, static_cast<int>(static_cast<float>(reward) * pesent), pesent);
}

void RewardResponses::CoinCountRewardWithAnim(int targetReward) {
  CoinCountRewardWithAnim(NumberIn(TargetText), targetReward, -1);
}

// The coins are added before the effect starts, so losing this component midway costs the
// counting, not the reward.
void RewardResponses::CoinCountRewardWithAnim(int reward, int targetReward, float pesent) {
  shell::AddCoins(targetReward);
  const float seconds = FloatCoins(targetReward);
  if (cashAnim) tween::After(this, seconds, [=, this] { CountUp(reward, targetReward, pesent); });
}

void RewardResponses::CountUp(int reward, int targetReward, float pesent) {
  // Counts a label up by the reward: from 200 with a reward of 100, it runs to 300.
  const auto count = [&](const Ref<engine::Text>& label, int from, float seconds) {
    Run(shell::NumberShowWithAnim::DoAnim(label, from, from + targetReward, seconds,
                                          [this] { ToggleWatchAdButton(); }));
  };
  Sounds().Play("Buy");
  if (TargetText) {
    Sounds().Play("GetReward");
    count(TargetText, reward, 2);
  }
  if (TargetTotalText) count(TargetTotalText, NumberIn(TargetTotalText), 1);
  if (TargetMultiText)
    TargetMultiText->text =
        fmt::format("x{}", (pesent + 1) * static_cast<float>(NumberIn(TargetMultiText, 1)));
}

// Either component may be absent. The call may come once for each counted label, and repeating it
// changes nothing.
void RewardResponses::ToggleWatchAdButton() {
  if (const auto offer = Get<services::WatchAdGetReward>()) {
    offer->SetEnabled(false);
    services::VideoOffer::ToggleButton(offer->watchAdButton, false);
  }
  if (const auto button = Get<services::WatchAdButtonWithTwoStates>()) {
    button->SetEnabled(false);
    shell::SetActiveIfSet(button->availableObject, false);
  }
}

}  // namespace meta
