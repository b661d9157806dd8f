#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/ui/scroll/page_select.h"

namespace shell {

/// A paged list that can be turned from outside. The promotion lists derive from it.
class SteppedPageSelect : public PageSelect {
 public:
  /// A list overrides this to announce the change as well.
  virtual void SetAndClampNowPageIndex(int page) { SetPageWithinRange(page); }
  void PageStep(int step) { SetAndClampNowPageIndex(nowPage + step); }
};

/// Steps a paged list or a scroll view along by itself while nobody touches the screen.
class EmptyTouchAutoActionDeal : public engine::Component {
 public:
  enum class LoopType { Restart, Yoyo };

  engine::Ref<engine::Text> testInfo;  ///< an optional read-out of the timers
  bool ignoreTimeScale = true;
  float detectTouchDelay = 0;
  float detectTouchDelayLeft = 0;          ///< for the read-out only
  float actionIntervalAfterPointUp = 2;    ///< seconds from the last touch to the first step
  float actionIntervalAfterPreAction = 1;  ///< seconds between steps
  float nextActionTimeLeft = -1;
  engine::Event<> addtionActionAfterAutoAction;
  int moveDirection = 1;  ///< 1 for the next page or a larger position, -1 for the other way
  LoopType moveLoopType = LoopType::Restart;
  int maxPageOffset = 0;  ///< pages left out at the end
  engine::Ref<SteppedPageSelect> pageSelect;
  engine::Ref<engine::ScrollView> scrollRect;
  int elementOffset = 100;  ///< the length of a scroll step
  float scrollContentTweenDuration = 0.5f;
  bool alwayCaculatePositionRange = false;
  engine::UiAxis scrollAxis = engine::UiAxis::Horizontal;
  engine::Vec2 contentPositionRange{0};  ///< least and greatest; measured at a step while it is zero

  static int currentScreenTouchCount();
  float deltaTime() const;
  void TriggerAutoAction();
  void CheckTriggePageStepAction();
  void CheckTriggerScrollRectScrollContent();
  void CaculateScrollRectContentPositionRange();
  /// Finds the list among the children, and the length of a step.
  void CheckPageSelectOrScrollItemInfo();

 private:
  void OnReset() override { CheckPageSelectOrScrollItemInfo(); }
  void OnFirstFrame() override;
  void OnFrame() override;
  float QuietTime() const;
  float NextScrollTarget(float position);
  void ShowTimers() const;

  tween::Tween preTweener;
};

}  // namespace shell
