#pragma once

#include "shell/ui/tweens/widget_tween.h"

namespace Plumeo::Widget {

/// Plays groups of tweens one after another, so that a screen's pieces come and go staggered.
class UITweenList : public engine::Component {
 public:
  /// Tweens that start together.
  struct TweenElement {
    float delayTime = 0;  ///< puts off this group and all later ones
    UITweens items;

    bool CheckIfActiveItems() const;
  };

  bool isAutoPlay = false;
  bool ignoreInactiveItemDelay = true;  ///< a group with nothing active is passed over
  bool ignoreTimeScale = true;
  float showInterval = 0.3f, hideInterval = 0.3f;
  bool hideElemntWithReverOrder = true;  ///< otherwise the content fills `elementHideList`
  std::vector<TweenElement> elementList, elementHideList;

  /// Both give the seconds that the sequence takes.
  float ShowTweens();
  float HideTweens();
  /// After unscaled seconds. Either replaces the one that is pending.
  void ShowTweens(float delay) { pending_ = {true, delay}; }
  void HideTweens(float delay) { pending_ = {false, delay}; }
  void StartShowTweens() { ShowTweens(); }
  void StartHideTweens() { HideTweens(); }

  void SetTweensInitShow();
  void SetTweenInitHide();

 private:
  struct Pending {
    bool show;
    float delayLeft;
  };

  void OnFirstFrame() override;
  void OnFrame() override;

  const std::vector<TweenElement>& HideOrder();
  float Play(std::vector<TweenElement> groups, float interval, void (*play)(const TweenSelection&, bool));

  std::optional<Pending> pending_;
};

}  // namespace Plumeo::Widget
