/*
 * Turns pointer events into tweens, either by toggling named ones or by scaling the object itself.
 */
#include "shell/ui/tweens/pointer_tweens.h"

#include "engine/core/core.h"
#include "shell/ui/tweens/widget_tween.h"

namespace Plumeo::Widget {

ENUM(UITBtnTrigger::UITweenButtonEventType, OnClick, OnUp, OnDown);
COMPONENT(UITBtnTrigger, engine::Component, FIELDS(type, useShow, ids));

void UITBtnTrigger::React(UITweenButtonEventType event) {
  if (event == type) UITween::ToggleToState(ids, useShow, /*ingorePreState=*/true, /*withoutTween=*/false);
}

}  // namespace Plumeo::Widget

namespace shell {

COMPONENT(ButtonScaleTween, engine::Component, FIELDS(scaleTarget, tweenTime, ease, oldScale));

void ButtonScaleTween::ScaleTo(engine::Vec3 scale) {
  // Unscaled time lets the press animate even while game time is stopped. Each call starts from
  // the object's present scale.
  tween::Scale(object, scale, tweenTime).Ease(ease).Unscaled();
}

}  // namespace shell
