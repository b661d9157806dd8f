/*
 * Builds the looping tweens behind the small pose and number animations. StartTween asks the
 * derived class's Begin for a fresh tween, then puts the shared loop, ease and delay settings on
 * it. The pose classes write the start value straight to their item, while the number classes go
 * through Show, which turns each number into a colour or a length of text.
 */
#include "shell/ui/animations/tween_loops.h"

#include "engine/core/core.h"

namespace shell {

COMPONENT(TweenLoop, engine::Component, FIELDS(delay, duration, easeType, loopCount, loopType),
          METHODS(StartTween, EndTween));
COMPONENT(PoseLoop, TweenLoop, FIELDS(item, startValue, endValue));
COMPONENT(AnchorPositionAnimation, PoseLoop);
COMPONENT(ScaleAnimation, PoseLoop);
COMPONENT(RotationAnimation, PoseLoop, FIELDS(rotateMode));
COMPONENT(NumberLoop, TweenLoop, FIELDS(startValue, endValue));
COMPONENT(ColorAnimation, NumberLoop, FIELDS(item, currentValue, colorGradient));
COMPONENT(TextAnimation, NumberLoop, FIELDS(item, tipInfo, currentLength));

void TweenLoop::StartTween() {
  // The handle holds one run, so the old one has to end before it is overwritten.
  EndTween();
  running_ = Begin().Loops(loopCount, loopType).Unscaled().Ease(easeType).Delay(delay);
}

tween::Tween AnchorPositionAnimation::Begin() {
  tween::Kill(item);
  item->SetOffset(startValue);
  return tween::Value(
      item, [moved = item] { return moved->Offset(); },
      [moved = item](engine::Vec3 at) { moved->SetOffset(at); }, endValue, duration);
}

tween::Tween ScaleAnimation::Begin() {
  tween::Kill(item);
  item->SetLocalScale(startValue);
  return tween::Scale(item, endValue, duration);
}

tween::Tween RotationAnimation::Begin() {
  tween::Kill(item);
  item->SetLocalAngles(startValue);
  return tween::Rotate(item, endValue, duration, rotateMode);
}

tween::Tween NumberLoop::Begin() {
  // Shown at once, so that the start value is already visible while the delay runs.
  Show(startValue);
  return tween::Value(
      this, [this] { return startValue; }, [this](float value) { Show(value); }, endValue, duration);
}

void TextAnimation::Show(float value) {
  // The cast drops the fraction: at 3.9 three characters are asked for.
  item->text = engine::FirstCharacters(tipInfo, static_cast<int>(currentLength = value));
}

}  // namespace shell
