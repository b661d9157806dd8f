/*
 * Slides the windows of a tabbed screen in and out. On the first frame the windows of the other
 * tabs are parked at the left and the starting tab appears without motion. After that OnTapClick
 * looks up the tab of the button it is given, and ChangeToTap starts one slide out and one in.
 * Both stay in inTweeningTweens until OnFrame finds none running or the next tab change cuts them
 * short; Finish then puts each window at its end position.
 */
#include "promotion/views/promot_moregames.h"

#include "engine/core/core.h"
#include "engine/ui/tweens.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

COMPONENT(PromotMoregameTapButton, engine::Component,
          FIELDS(onClickEvent, stateImage, onStateSprite, offStateSprite, stateLable, onStateLableColor,
                 offStateLableColor),
          METHODS(InvokeClickEvent));
RECORD(PromotMoregamesTap, FIELDS(tapIndex, disactiveInHide, tapButton, tapWindow, scrollList));
COMPONENT(PromotMoregames, engine::Component,
          FIELDS(destroyToClose, hideTweenType, showTweenType, tweenDuration, leftSideHideTransform,
                 centerShowTransform, rightSideHideTransform, currentTap, taps),
          METHODS(OnTapClick, CaculateScrollContentSize, Close));

void PromotMoregameTapButton::SetButtonStateView(bool on) {
  if (stateImage) stateImage->sprite = on ? onStateSprite : offStateSprite;
  if (stateLable) stateLable->color = on ? onStateLableColor : offStateLableColor;
}

void PromotMoregamesTap::CaculateScrollContentSize() const {
  if (scrollList) scrollList->CaculateScrollContentSize();
}

// Gives the same result whether the slide ran out, was killed or is cut short: the window jumps to
// its end position. InitTapWindows uses it with an empty tween just to park a window.
void PromotMoregames::Slide::Finish() const {
  tween.Kill();
  if (!window) return;
  window->SetAnchoredPosition(endValue);
  if (disactiveInComplete) window->object->SetActive(false);
}

void PromotMoregames::InitTapWindows() {
  if (taps.empty()) return PromotDebug::LogError("Error Tap Window Count", this);
  // currentTap is emptied first, because ChangeToTap would otherwise take the starting tab for the
  // one already shown and return early. If the content names a button that no tab has, initTap is
  // null, so each window is parked and none opens.
  const auto firstButton = std::exchange(currentTap, {}).tapButton;
  const PromotMoregamesTap* initTap = firstButton ? GetTapByButton(firstButton) : &taps.front();
  for (const PromotMoregamesTap& tap : taps) {
    if (&tap != initTap)
      Slide{{}, tap.tapWindow, leftSideHideTransform->AnchoredPosition(), tap.disactiveInHide}.Finish();
  }
  if (initTap) ChangeToTap(*initTap, /*withoutTween=*/true);
}

const PromotMoregamesTap* PromotMoregames::GetTapByButton(
    const engine::Ref<PromotMoregameTapButton>& tapButton) const {
  const auto found = std::ranges::find(taps, tapButton, &PromotMoregamesTap::tapButton);
  return found == taps.end() ? nullptr : &*found;
}

void PromotMoregames::OnTapClick(const engine::Ref<PromotMoregameTapButton>& evt) {
  const PromotMoregamesTap* tap = GetTapByButton(evt);
  if (!tap) return PromotDebug::LogError("Cann't Find Target TapWindow", this);
  ChangeToTap(*tap, /*withoutTween=*/false);
}

void PromotMoregames::ChangeToTap(const PromotMoregamesTap& nextTap, bool withoutTween) {
  // Done ahead of the early return, so a tap on the current tab still measures its list again.
  nextTap.CaculateScrollContentSize();
  const PromotMoregamesTap previous = std::exchange(currentTap, nextTap);
  if (previous.tapButton == nextTap.tapButton) return;
  // Tabs are compared by address, so nextTap must refer to an element of taps, not to a copy.
  for (const PromotMoregamesTap& tap : taps) tap.tapButton->SetButtonStateView(&tap == &nextTap);
  // Must come before SetActive(true): when a tab is left and quickly chosen again, its unfinished
  // exit would otherwise switch the window off after it had been brought back.
  FinishWindowTweening();
  if (nextTap.tapWindow) {
    engine::Object& window = *nextTap.tapWindow->object;
    window.SetSiblingIndex(window.Parent()->ChildCount());
    window.SetActive(true);
  }

  const engine::Vec2 centre = centerShowTransform->AnchoredPosition();
  engine::Vec2 exit = leftSideHideTransform->AnchoredPosition();
  engine::Vec2 entrance = rightSideHideTransform->AnchoredPosition();
  // From index 2 to 0 the old window leaves to the right and the new one enters from the left;
  // from 0 to 2 it is the other way round.
  if (nextTap.tapIndex < previous.tapIndex) std::swap(exit, entrance);
  TweenTap({{}, previous.tapWindow, exit, previous.disactiveInHide}, centre, hideTweenType);
  TweenTap({{}, nextTap.tapWindow, centre, false}, entrance, showTweenType);
  if (withoutTween) FinishWindowTweening();
}

void PromotMoregames::TweenTap(Slide slide, engine::Vec2 initValue, tween::Ease tweenType) {
  if (!slide.window) return;
  slide.window->SetAnchoredPosition(initValue);
  slide.tween = tween::MoveAnchored(slide.window, slide.endValue, tweenDuration).Ease(tweenType).Unscaled();
  inTweeningTweens.push_back(slide);
}

// Polled, because a slide that a scene change has killed never completes.
void PromotMoregames::OnFrame() {
  if (std::ranges::none_of(inTweeningTweens, &tween::Tween::IsRunning, &Slide::tween)) FinishWindowTweening();
}

void PromotMoregames::FinishWindowTweening() {
  for (const Slide& slide : std::exchange(inTweeningTweens, {})) slide.Finish();
}

void PromotMoregames::CaculateScrollContentSize() {
  for (const PromotMoregamesTap& tap : taps) tap.CaculateScrollContentSize();
}

}  // namespace PromotSystem
