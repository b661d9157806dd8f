#pragma once

#include "engine/core/event.h"
#include "shell/ui/tweens/ui_tween_base.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Plumeo::Widget {

class UITween;
using UITweens = std::vector<engine::Ref<UITween>>;

/// The tweens that a static call is meant for: a name, several names, one tween or several tweens.
class TweenSelection {
 public:
  TweenSelection(const char* name) : names_{name} {}
  TweenSelection(std::string name) : names_{std::move(name)} {}
  TweenSelection(std::vector<std::string> names) : names_(std::move(names)) {}
  TweenSelection(UITweens tweens) : tweens_(std::move(tweens)) {}
  /// Logs an error for a missing tween; in a list, missing ones are passed over.
  TweenSelection(const engine::Ref<UITween>& tween);

  void ForEach(const std::function<void(UITween&)>& action) const;

 private:
  std::vector<std::string> names_;
  UITweens tweens_;
};

/// The panel framework's UI tween. It also switches a root object and raises events, and calls by name
/// reach it only while it is enabled.
class UITween : public shell::UITweenBase {
 public:
  bool isHideFromTarget = true;  ///< otherwise a hide starts from where it stands
  float startAlpha = 0, showTargetAlpha = 0, hideAlpha = 0;
  float startFillAmont = 0, showTargetFillAmont = 0, hideFillAmont = 0;
  engine::Gradient colorGradient;
  float currentGradient = 0;
  float showStartColorGradient = 0, showTargetColorGradient = 0, hideColorGradient = 0;

  /// Active during each animation; afterwards as `showActive` or `hideActive` says.
  engine::Ref<engine::Object> rootTarget;
  bool hideActive = false, showActive = true;

  /// Runs once, at the end of the last show or hide started, as each stops the one before. Wrap it in its
  /// owner's WhileAlive.
  std::function<void()> OverCallBack;
  engine::Event<> TweenStartEvent, TweenOverEvent;

  /// Without `ingorePreState`, tweens that are already in the state are left alone.
  static void ShowTween(const TweenSelection& tweens, bool ingorePreState);
  static void HideTween(const TweenSelection& tweens, bool ingorePreState);
  static void SetTweenShow(const TweenSelection& tweens) { tweens.ForEach(&UITween::SetShow); }
  static void SetTweenTarget(const TweenSelection& tweens) { tweens.ForEach(&UITween::SetTarget); }
  static void SetTweenHide(const TweenSelection& tweens) { tweens.ForEach(&UITween::SetHide); }
  static void ToggleToState(const TweenSelection& tweens, bool showFlag, bool ingorePreState,
                            bool withoutTween);
  static bool GetIsTweening(const std::string& name);
  /// Copies the configuration, apart from `isHideFromTarget` and the fill and gradient values.
  static void PaterConfigureFromPrefabTween(UITween& target, const UITween& original);

  void Show() override;
  void Hide() override;
  void SetShow() override;
  void SetTarget() override;
  void SetHide() override;
  void TweenOver() override;
  /// Hides, and runs the callback when that is done.
  void PerformOnHideTweens(std::function<void()> callback);

  // For buttons and events.
  void FireTweenStartEvent() { TweenStartEvent.Raise(); }
  void FireTweenOverEvent() { TweenOverEvent.Raise(); }
  void ShowAllThisName();
  void HideAllThisName();
  void SetUIShowByName() { SetTweenShow(tweenName); }
  void SetUITargetByName() { SetTweenTarget(tweenName); }
  void SetUIHideByName() { SetTweenHide(tweenName); }

  // These take the property's present value as the start, target or hide value.
  void UpdateShowStartValue() { Capture(Pose::Start); }
  void UpdateTargetValue() { Capture(Pose::Target); }
  void UpdateHideValue() { Capture(Pose::Hidden); }
  static void UpdateShowStartValue(const UITweens& tweens);
  static void UpdateTargetValue(const UITweens& tweens);
  static void UpdateHideValue(const UITweens& tweens);

  // The object's live properties: each is read without an argument and written with one.
  engine::Vec3 GetPositionValue() const {
    return isTransfromPosition ? object->LocalPosition() : object->Offset();
  }
  void GetPositionValue(engine::Vec3 position);
  engine::Vec3 GetRotationValue() const { return object->LocalAngles(); }
  void GetRotationValue(engine::Vec3 angles) { object->SetLocalAngles(angles); }
  engine::Vec3 GetScaleValue() const { return object->LocalScale(); }
  void GetScaleValue(engine::Vec3 scale) { object->SetLocalScale(scale); }
  engine::Vec2 GetUiRectSizeValue() const;
  void GetUiRectSizeValue(engine::Vec2 size);
  engine::Color GetColorValue() const;
  void GetColorValue(engine::Color color);
  float AlphaValue() const;
  void AlphaValue(float alpha);
  float FillAmountValue() const;
  void FillAmountValue(float amount);
  void GradientValue(float position);

  void UpdateCurrentGradientColorValue();
  static void UpdateCurrentGradientColorValue(const UITweens& tweens);

  void CheckAndAddCanvasGroup();
  engine::Ref<engine::Image> GetUIImage() const;
  engine::Ref<engine::CanvasGroup> GetCanvasGroup() const;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Track CurrentTrack() override;
  void PlayByName(const std::string& name, bool show) override { ToggleToState(name, show, true, false); }
  void SettleAt(Pose pose);
  void WakeRoot();
  void SettleRoot();
  void Capture(Pose pose);
};

}  // namespace Plumeo::Widget
