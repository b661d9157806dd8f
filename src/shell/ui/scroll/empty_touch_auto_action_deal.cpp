/*
 * Moves a pager, a scroll view or both one step at a time while the screen is untouched. Each
 * frame either refills the countdown, when there is a touch, or runs it down; below zero it
 * triggers a step, which starts the next countdown and raises the event. The pager and the scroll
 * view share the direction and the loop type, so a turn made by one also holds for the other.
 */
#include "shell/ui/scroll/empty_touch_auto_action_deal.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/ui/tweens.h"
#include "shell/ui/scroll/scroll_rect_adjust.h"

namespace shell {

using engine::Rect;
using engine::Vec2;

COMPONENT(SteppedPageSelect, PageSelect, METHODS(SetAndClampNowPageIndex, PageStep));
ENUM(EmptyTouchAutoActionDeal::LoopType, Restart, Yoyo);
COMPONENT(EmptyTouchAutoActionDeal, engine::Component,
          FIELDS(testInfo, ignoreTimeScale, detectTouchDelay, detectTouchDelayLeft,
                 actionIntervalAfterPointUp, actionIntervalAfterPreAction, nextActionTimeLeft,
                 addtionActionAfterAutoAction, moveDirection, moveLoopType, maxPageOffset, pageSelect,
                 scrollRect, elementOffset, scrollContentTweenDuration, alwayCaculatePositionRange,
                 scrollAxis, contentPositionRange),
          METHODS(TriggerAutoAction, CheckPageSelectOrScrollItemInfo));

namespace {

/// From one element of a list to the next. None for an empty line.
std::optional<float> ElementPitch(const Rect& content, engine::UiAxis axis) {
  // A grid states its pitch itself: cells of 100 with a spacing of 10 give 110. For other content
  // the first child stands for all the elements, measured by its layout element or, without one,
  // by its bounds.
  if (const auto grid = content.Get<engine::GridLayout>())
    return ScrollRectAdjust::GetVectorAxisValue(grid->cellSize + grid->spacing, axis);
  if (content.object->Children().empty()) return std::nullopt;
  const auto first = content.object->Children().front();
  const auto line = content.Get<engine::LineLayout>();
  const auto element = first->Get<engine::LayoutElement>();
  const float size = element ? ScrollRectAdjust::GetElementSizeValue(element, axis)
                             : ScrollRectAdjust::GetVectorAxisValue(engine::BoundsOf(*first).Size(), axis);
  return size + (line ? line->spacing : 0);
}

}  // namespace

int EmptyTouchAutoActionDeal::currentScreenTouchCount() {
  return static_cast<int>(engine::Input().Touches().size());
}

float EmptyTouchAutoActionDeal::deltaTime() const {
  return ignoreTimeScale ? engine::Time().unscaledStep : engine::Time().step;
}

float EmptyTouchAutoActionDeal::QuietTime() const {
  // An interval of zero or less after a touch falls back on the interval between steps.
  return actionIntervalAfterPointUp > 0 ? actionIntervalAfterPointUp : actionIntervalAfterPreAction;
}

void EmptyTouchAutoActionDeal::OnFirstFrame() {
  detectTouchDelayLeft = detectTouchDelay;
  nextActionTimeLeft = QuietTime();
}

void EmptyTouchAutoActionDeal::OnFrame() {
  if (detectTouchDelayLeft > 0) detectTouchDelayLeft -= deltaTime();
  if (currentScreenTouchCount() > 0) {
    // The countdown is kept full for as long as a finger is down, so it starts to run only when
    // the last one is lifted.
    nextActionTimeLeft = QuietTime();
  } else {
    nextActionTimeLeft -= deltaTime();
    if (nextActionTimeLeft < 0) TriggerAutoAction();
  }
  if (testInfo) ShowTimers();
}

void EmptyTouchAutoActionDeal::TriggerAutoAction() {
  // Set before the actions, because the scroll step limits its tween to this time; coming from
  // OnFrame it would still be below zero.
  nextActionTimeLeft = actionIntervalAfterPreAction;
  CheckTriggePageStepAction();
  CheckTriggerScrollRectScrollContent();
  addtionActionAfterAutoAction.Raise();
}

void EmptyTouchAutoActionDeal::CheckTriggePageStepAction() {
  if (!pageSelect) return;
  const int page = pageSelect->nowPage;
  // With 5 pages and an offset of 1 the last page is 3.
  const int last = pageSelect->maxPage - 1 - maxPageOffset;
  if ((moveDirection == 1 && page >= last) || (moveDirection == -1 && page == 0)) {
    // Restart goes to the opposite end: forward from the last page to 0, backward from 0 to the
    // last.
    if (moveLoopType == LoopType::Restart) return pageSelect->SetAndClampNowPageIndex(page != 0 ? 0 : last);
    // Yoyo turns round and steps in the same call, so page 3 of 0 to 3 is followed by 2. The new
    // direction stays for later steps.
    moveDirection = -moveDirection;
  }
  pageSelect->PageStep(moveDirection);
}

void EmptyTouchAutoActionDeal::CheckTriggerScrollRectScrollContent() {
  if (!scrollRect) return;
  // A range of zero counts as not measured, so content that has no room to move is measured again
  // at each step.
  if (alwayCaculatePositionRange || contentPositionRange == Vec2(0)) CaculateScrollRectContentPositionRange();
  // The former tween is brought to its end before the position is read; otherwise the new step
  // would start from a place on the way and the steps would drift.
  std::exchange(preTweener, {}).Complete();
  Vec2 target = scrollRect->content->AnchoredPosition();
  // A reference into target: the clamped value replaces the scrolled axis and the other one keeps
  // its place.
  float& along = target[IndexOf(scrollAxis)];
  along = engine::Clamp(NextScrollTarget(along), contentPositionRange.x, contentPositionRange.y);
  // The tween may not outlast the wait for the next step: a duration of 0.5 with an interval of
  // 0.3 takes 0.3 seconds.
  const float seconds = std::min(scrollContentTweenDuration, nextActionTimeLeft);
  preTweener = tween::MoveAnchored(scrollRect->content, target, seconds).Unscaled(ignoreTimeScale);
}

float EmptyTouchAutoActionDeal::NextScrollTarget(float position) {
  const bool atLeast = position <= contentPositionRange.x;
  const bool atGreatest = position >= contentPositionRange.y;
  // In a range of -400 to 0 with a step of 100, position 0 and direction 1 lead to -400 under
  // Restart, and to -100 under Yoyo. A step beyond the range, such as -350 to -450, is cut to -400
  // by the caller.
  if ((moveDirection == -1 && atLeast) || (moveDirection == 1 && atGreatest)) {
    if (moveLoopType == LoopType::Restart) return atLeast ? contentPositionRange.y : contentPositionRange.x;
    moveDirection = -moveDirection;
  }
  return position + static_cast<float>(moveDirection * elementOffset);
}

void EmptyTouchAutoActionDeal::CaculateScrollRectContentPositionRange() {
  scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(*scrollRect);
  contentPositionRange =
      ScrollRectAdjust::GetPositionRange(*scrollRect->Get<Rect>(), *scrollRect->content, scrollAxis);
}

void EmptyTouchAutoActionDeal::CheckPageSelectOrScrollItemInfo() {
  pageSelect = object->GetInChildren<SteppedPageSelect>();
  // A pager takes precedence: the scroll view is looked for only when there is none.
  if (pageSelect) return;
  scrollRect = object->GetInChildren<engine::ScrollView>();
  if (!scrollRect) return;
  scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(*scrollRect);
  // Content without elements leaves the step length as it was. A pitch of 113.5 is cut to 113.
  if (const auto pitch = ElementPitch(*scrollRect->content, scrollAxis))
    elementOffset = static_cast<int>(*pitch);
}

void EmptyTouchAutoActionDeal::ShowTimers() const {
  testInfo->text = fmt::format(
      "{} -> TouchDelay {} -> DelayLeft {:.1f} -> AfterPointUp {}\n"
      "-> actionInterval {} -> nextTimeLeft {:.1f}, Count1 {}",
      object->name, detectTouchDelay, detectTouchDelayLeft, actionIntervalAfterPointUp,
      actionIntervalAfterPreAction, nextActionTimeLeft, currentScreenTouchCount());
}

}  // namespace shell
