#include "shell/ui/tweens/widget_tween.h"

#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Plumeo::Widget {

COMPONENT(Plumeo::Widget::UITween, shell::UITweenBase,
          FIELDS(isHideFromTarget, startAlpha, showTargetAlpha, hideAlpha, startFillAmont,
                 showTargetFillAmont, hideFillAmont, colorGradient, currentGradient, showStartColorGradient,
                 showTargetColorGradient, hideColorGradient, rootTarget, hideActive, showActive,
                 TweenStartEvent, TweenOverEvent),
          METHODS(FireTweenStartEvent, FireTweenOverEvent, ShowAllThisName, HideAllThisName, SetUIShowByName,
                  SetUITargetByName, SetUIHideByName, UpdateShowStartValue, UpdateTargetValue,
                  UpdateHideValue, GradientValue, UpdateCurrentGradientColorValue, CheckAndAddCanvasGroup));

namespace {

/// The enabled tweens, in the order in which they were enabled.
struct Registry {
  UITweens totalTweenList;
};

UITweens& Registered() { return engine::RunState<Registry>().totalTweenList; }

/// The action may enable and disable tweens, so each step looks afresh for one that has not had its turn.
void ForEachNamed(const std::string& name, const std::function<void(UITween&)>& action) {
  if (name.empty()) return;
  UITweens done;
  const auto isNext = [&](const engine::Ref<UITween>& tween) {
    return tween->tweenName == name && !engine::Holds(done, tween);
  };
  while (true) {
    // In the scene tools no hook runs, so nothing registers.
    const UITweens candidates = engine::IsEditing() ? engine::FindAllByType<UITween>() : Registered();
    const auto next = std::ranges::find_if(candidates, isNext);
    if (next == candidates.end()) return;
    action(*done.emplace_back(*next));
  }
}

}  // namespace

TweenSelection::TweenSelection(const engine::Ref<UITween>& tween) : tweens_{tween} {
  if (!tween) engine::LogError("Target Item is null. --> {}", static_cast<float>(engine::Time().game));
}

void TweenSelection::ForEach(const std::function<void(UITween&)>& action) const {
  for (const std::string& name : names_) ForEachNamed(name, action);
  for (const auto& tween : tweens_) {
    if (tween) action(*tween);
  }
}

void UITween::ShowTween(const TweenSelection& tweens, bool ingorePreState) {
  tweens.ForEach([&](UITween& tween) {
    if (ingorePreState || engine::IsEditing() || !tween.isShow) tween.Show();
  });
}

void UITween::HideTween(const TweenSelection& tweens, bool ingorePreState) {
  tweens.ForEach([&](UITween& tween) {
    if (ingorePreState || engine::IsEditing() || !tween.isHide) tween.Hide();
  });
}

void UITween::ToggleToState(const TweenSelection& tweens, bool showFlag, bool ingorePreState,
                            bool withoutTween) {
  if (withoutTween) {
    showFlag ? SetTweenTarget(tweens) : SetTweenHide(tweens);
  } else {
    showFlag ? ShowTween(tweens, ingorePreState) : HideTween(tweens, ingorePreState);
  }
}

bool UITween::GetIsTweening(const std::string& name) {
  const auto isPlaying = [&](const auto& tween) { return tween->tweenName == name && tween->isTweening; };
  return !name.empty() && std::ranges::any_of(Registered(), isPlaying);
}

void UITween::PaterConfigureFromPrefabTween(UITween& target, const UITween& original) {
  static_cast<shell::UITweenSettings&>(target) = original;
  target.startAlpha = original.startAlpha;
  target.showTargetAlpha = original.showTargetAlpha;
  target.hideAlpha = original.hideAlpha;
  target.hideActive = original.hideActive;
  target.showActive = original.showActive;
  target.OverCallBack = original.OverCallBack;
  target.TweenStartEvent = original.TweenStartEvent;
  target.TweenOverEvent = original.TweenOverEvent;
  target.rootTarget =
      original.rootTarget.Pointer() == original.object ? target.object : original.rootTarget.Pointer();
}

void UITween::OnCreated() {
  UITweenBase::OnCreated();
  SettleRoot();
}

void UITween::OnEnabled() { Registered().emplace_back(this); }
void UITween::OnDisabled() { std::erase(Registered(), engine::Ref<UITween>(this)); }

void UITween::Show() {
  WakeRoot();
  PlayShow();
  tween::After(this, showDelayTime, [this] { FireTweenStartEvent(); });
}

void UITween::Hide() {
  WakeRoot();
  PlayHide(isHideFromTarget);
}

void UITween::SetShow() {
  SetShown(false);
  FireTweenStartEvent();
  SettleAt(Pose::Start);
}

void UITween::SetTarget() {
  SetShown(true);
  SettleAt(Pose::Target);
}

void UITween::SetHide() {
  SetShown(false);
  FireTweenOverEvent();
  SettleAt(Pose::Hidden);
}

void UITween::TweenOver() {
  if (const auto callback = std::exchange(OverCallBack, nullptr)) callback();
  FireTweenOverEvent();
  SettleRoot();
  UITweenBase::TweenOver();
}

void UITween::PerformOnHideTweens(std::function<void()> callback) {
  if (callback) OverCallBack = std::move(callback);
  Hide();
}

void UITween::ShowAllThisName() {
  if (!isShow) ShowUIByName();
}

void UITween::HideAllThisName() {
  if (!isHide) HideUIByName();
}

void UITween::SettleAt(Pose pose) {
  JumpTo(pose);
  SettleRoot();
}

void UITween::WakeRoot() {
  if (!rootTarget) return;
  rootTarget->SetActive(true);
  // The first time, that creates this tween, which settles the root by the state that the content gave it.
  rootTarget->SetActive(true);
}

void UITween::SettleRoot() {
  if (rootTarget && (isShow || isHide)) rootTarget->SetActive(isShow ? showActive : hideActive);
}

UITween::Track UITween::CurrentTrack() {
  switch (tweenType) {
    case UITweenType::CanvasGroupAlpha: {
      const auto group = GetCanvasGroup();
      return group ? FieldTrack(group, group->alpha, {&startAlpha, &showTargetAlpha, &hideAlpha}) : Track();
    }
    case UITweenType::FillAmount: {
      const auto image = GetUIImage();
      if (!image) return {};
      return FieldTrack(image, image->fillAmount, {&startFillAmont, &showTargetFillAmont, &hideFillAmont});
    }
    case UITweenType::uiColorGradient:
      if (!Tint().first) return {};
      return MakeTrack<float>(
          this, [this] { return currentGradient; }, [this](float position) { GradientValue(position); },
          {&showStartColorGradient, &showTargetColorGradient, &hideColorGradient});
    default: return UITweenBase::CurrentTrack();
  }
}

void UITween::Capture(Pose pose) {
  if (tweenType == UITweenType::CanvasGroupAlpha) CheckAndAddCanvasGroup();
  if (const Track track = CurrentTrack(); track.target) track.capture(pose);
}

void UITween::UpdateShowStartValue(const UITweens& tweens) {
  TweenSelection(tweens).ForEach([](UITween& tween) { tween.UpdateShowStartValue(); });
}

void UITween::UpdateTargetValue(const UITweens& tweens) {
  TweenSelection(tweens).ForEach([](UITween& tween) { tween.UpdateTargetValue(); });
}

void UITween::UpdateHideValue(const UITweens& tweens) {
  TweenSelection(tweens).ForEach([](UITween& tween) { tween.UpdateHideValue(); });
}

void UITween::GetPositionValue(engine::Vec3 position) {
  isTransfromPosition ? object->SetLocalPosition(position) : object->SetOffset(position);
}

engine::Vec2 UITween::GetUiRectSizeValue() const { return GetRectTrandform()->size; }
void UITween::GetUiRectSizeValue(engine::Vec2 size) { GetRectTrandform()->SetSizeDelta(size); }
float UITween::AlphaValue() const { return GetCanvasGroup()->alpha; }
void UITween::AlphaValue(float alpha) { GetCanvasGroup()->alpha = alpha; }
float UITween::FillAmountValue() const { return GetUIImage()->fillAmount; }
void UITween::FillAmountValue(float amount) { GetUIImage()->SetFillAmount(amount); }

engine::Color UITween::GetColorValue() const {
  const engine::Color* tint = Tint().second;
  return tint ? *tint : engine::kClear;
}

void UITween::GetColorValue(engine::Color color) {
  if (engine::Color* tint = Tint().second) *tint = color;
}

void UITween::GradientValue(float position) {
  currentGradient = position;
  UpdateCurrentGradientColorValue();
}

void UITween::UpdateCurrentGradientColorValue() { GetColorValue(colorGradient.Evaluate(currentGradient)); }

void UITween::UpdateCurrentGradientColorValue(const UITweens& tweens) {
  TweenSelection(tweens).ForEach([](UITween& tween) { tween.UpdateCurrentGradientColorValue(); });
}

void UITween::CheckAndAddCanvasGroup() { object->GetOrAdd<engine::CanvasGroup>(); }
engine::Ref<engine::Image> UITween::GetUIImage() const { return Get<engine::Image>(); }
engine::Ref<engine::CanvasGroup> UITween::GetCanvasGroup() const { return Get<engine::CanvasGroup>(); }

}  // namespace Plumeo::Widget
