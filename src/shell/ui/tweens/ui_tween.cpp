/*
 * Finds tweens by name and applies one action to each match, or asks whether one of them is
 * running.
 */
#include "shell/ui/tweens/ui_tween.h"

#include "engine/core/core.h"

namespace shell {

COMPONENT(UITween, UITweenBase, FIELDS(saveInPlay));
COMPONENT(TweenSaver, engine::Component, FIELDS(tween));

namespace {

std::vector<engine::Ref<UITween>> Named(std::string_view name) {
  // The search is repeated on each call, so nothing is cached and a name without a match does
  // nothing.
  auto tweens = engine::FindAllByType<UITween>();
  std::erase_if(tweens, [name](const auto& tween) { return tween->tweenName != name; });
  return tweens;
}

}  // namespace

void UITween::ForEachNamed(std::string_view name, void (UITween::*action)()) {
  for (const auto& tween : Named(name)) std::invoke(action, *tween);
}

bool UITween::GetIsTweening(std::string_view name) {
  return std::ranges::any_of(Named(name), [](const auto& tween) { return tween->isTweening; });
}

// Unlike SetShow, which only jumps, this also records the shown state.
void UITween::SetTarget() {
  SetShown(true);
  JumpTo(Pose::Target);
}

void UITween::SetHide() {
  SetShown(false);
  JumpTo(Pose::Hidden);
}

}  // namespace shell
