#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/pointer.h"

namespace Plumeo::Widget {

/// Shows or hides the framework tweens of some names on a pointer event.
class UITBtnTrigger : public engine::Component, public engine::PressListener, public engine::ClickListener {
 public:
  enum class UITweenButtonEventType { OnClick, OnUp, OnDown };

  UITweenButtonEventType type = UITweenButtonEventType::OnClick;
  bool useShow = true;
  std::vector<std::string> ids{""};

  void OnClick(const engine::PointerEvent&) override { React(UITweenButtonEventType::OnClick); }
  void OnPointerUp(const engine::PointerEvent&) override { React(UITweenButtonEventType::OnUp); }
  void OnPointerDown(const engine::PointerEvent&) override { React(UITweenButtonEventType::OnDown); }

 private:
  void React(UITweenButtonEventType event);
};

}  // namespace Plumeo::Widget

namespace shell {

/// Makes a button grow while it is pressed.
class ButtonScaleTween : public engine::Component,
                         public engine::PressListener,
                         public engine::HoverListener {
 public:
  engine::Vec3 scaleTarget{1.1f};
  float tweenTime = 0.3f;
  tween::Ease ease = tween::Ease::OutExpo;
  engine::Vec3 oldScale{1};  ///< what it returns to, whatever scale the object was given

  void OnPointerDown(const engine::PointerEvent&) override { ScaleTo(scaleTarget); }
  void OnPointerUp(const engine::PointerEvent&) override { ScaleTo(oldScale); }
  void OnPointerExit(const engine::PointerEvent&) override { ScaleTo(oldScale); }

 private:
  void ScaleTo(engine::Vec3 scale);
};

}  // namespace shell
