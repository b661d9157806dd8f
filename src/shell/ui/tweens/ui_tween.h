#pragma once

#include <string_view>

#include "shell/ui/tweens/ui_tween_base.h"

namespace shell {

/// The UI tween that screens play by name. Each such call searches the scene's active objects.
class UITween : public UITweenBase {
 public:
  engine::Ref<UITween> saveInPlay;  ///< a designer's note of another tween

  static void ShowTween(std::string_view name) { ForEachNamed(name, &UITween::Show); }
  static void HideTween(std::string_view name) { ForEachNamed(name, &UITween::Hide); }
  static void SetTweenShow(std::string_view name) { ForEachNamed(name, &UITween::SetShow); }
  static void SetTweenTarget(std::string_view name) { ForEachNamed(name, &UITween::SetTarget); }
  static void SetTweenHide(std::string_view name) { ForEachNamed(name, &UITween::SetHide); }
  static bool GetIsTweening(std::string_view name);

  void Show() override { PlayShow(); }
  void Hide() override { PlayHide(/*fromTarget=*/true); }
  void SetShow() override { JumpTo(Pose::Start); }
  void SetTarget() override;
  void SetHide() override;

 private:
  static void ForEachNamed(std::string_view name, void (UITween::*action)());

  void PlayByName(const std::string& name, bool show) override { show ? ShowTween(name) : HideTween(name); }
};

/// Holds on to a tween for the content.
class TweenSaver : public engine::Component {
 public:
  engine::Ref<UITween> tween;
};

}  // namespace shell
