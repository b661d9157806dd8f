#pragma once

#include "promotion/views/promot_scroll_list.h"

namespace PromotSystem {

/// A tab's button in the more-games window.
class PromotMoregameTapButton : public engine::Component {
 public:
  using PromotMoregameTapButtonEvent = engine::Event<engine::Ref<PromotMoregameTapButton>>;

  PromotMoregameTapButtonEvent onClickEvent;
  engine::Ref<engine::Image> stateImage;
  std::shared_ptr<engine::Sprite> onStateSprite, offStateSprite;
  engine::Ref<engine::Text> stateLable;
  engine::Color onStateLableColor = engine::kWhite, offStateLableColor = engine::kWhite;

  void InvokeClickEvent() { onClickEvent.Raise(this); }
  void SetButtonStateView(bool on);
};

/// One tab: a button, and the window that it brings in.
struct PromotMoregamesTap {
  int tapIndex = -1;  ///< decides the side from which the window comes
  bool disactiveInHide = true;
  engine::Ref<PromotMoregameTapButton> tapButton;
  engine::Ref<engine::Rect> tapWindow;
  engine::Ref<PromotScrollList> scrollList;

  void CaculateScrollContentSize() const;
};

/// The more-games window, whose tabs slide in and out.
class PromotMoregames : public engine::Component {
 public:
  bool destroyToClose = true;
  tween::Ease hideTweenType = tween::Ease::OutQuad, showTweenType = tween::Ease::OutQuad;
  float tweenDuration = 0;
  engine::Ref<engine::Rect> leftSideHideTransform, centerShowTransform, rightSideHideTransform;
  PromotMoregamesTap currentTap;  ///< in the content, only a button: that of the first tab to show
  std::vector<PromotMoregamesTap> taps;

  void OnTapClick(const engine::Ref<PromotMoregameTapButton>& evt);
  void CaculateScrollContentSize();
  void Close() { destroyToClose ? object->Destroy() : object->SetActive(false); }

 private:
  /// A window on its way.
  struct Slide {
    tween::Tween tween;
    engine::Ref<engine::Rect> window;
    engine::Vec2 endValue;
    bool disactiveInComplete;

    void Finish() const;
  };

  void OnFirstFrame() override { InitTapWindows(); }
  void OnFrame() override;
  void InitTapWindows();
  const PromotMoregamesTap* GetTapByButton(const engine::Ref<PromotMoregameTapButton>& tapButton) const;
  void ChangeToTap(const PromotMoregamesTap& nextTap, bool withoutTween);
  void TweenTap(Slide slide, engine::Vec2 initValue, tween::Ease tweenType);
  void FinishWindowTweening();

  std::vector<Slide> inTweeningTweens;
};

}  // namespace PromotSystem
