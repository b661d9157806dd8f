#include "shell/ui/tweens/ui_tween_list.h"

#include "engine/core/core.h"

namespace Plumeo::Widget {

RECORD(UITweenList::TweenElement, FIELDS(delayTime, items));
COMPONENT(UITweenList, engine::Component,
          FIELDS(isAutoPlay, ignoreInactiveItemDelay, ignoreTimeScale, showInterval, hideInterval,
                 hideElemntWithReverOrder, elementList, elementHideList),
          METHODS(ShowTweens, HideTweens, StartShowTweens, StartHideTweens, SetTweensInitShow,
                  SetTweenInitHide));

bool UITweenList::TweenElement::CheckIfActiveItems() const {
  return std::ranges::any_of(items, [](const auto& item) { return item && item->object->IsActive(); });
}

float UITweenList::ShowTweens() {
  SetTweensInitShow();
  return Play(elementList, showInterval, UITween::ShowTween);
}

float UITweenList::HideTweens() { return Play(HideOrder(), hideInterval, UITween::HideTween); }

void UITweenList::SetTweensInitShow() {
  for (const TweenElement& group : std::vector(elementList)) UITween::SetTweenShow(group.items);
}

void UITweenList::SetTweenInitHide() {
  for (const TweenElement& group : std::vector(HideOrder())) UITween::SetTweenTarget(group.items);
}

void UITweenList::OnFirstFrame() {
  if (isAutoPlay) ShowTweens();
}

void UITweenList::OnFrame() {
  if (!pending_) return;
  pending_->delayLeft -= engine::Time().unscaledStep;
  if (pending_->delayLeft > 0) return;
  std::exchange(pending_, std::nullopt)->show ? ShowTweens() : HideTweens();
}

const std::vector<UITweenList::TweenElement>& UITweenList::HideOrder() {
  if (hideElemntWithReverOrder) elementHideList.assign(elementList.rbegin(), elementList.rend());
  return elementHideList;
}

float UITweenList::Play(std::vector<TweenElement> groups, float interval,
                        void (*play)(const TweenSelection&, bool)) {
  float start = 0;
  for (TweenElement& group : groups) {
    if (ignoreInactiveItemDelay && !group.CheckIfActiveItems()) continue;
    start += group.delayTime;
    const auto playGroup = [play, items = std::move(group.items)] { play(items, /*ingorePreState=*/true); };
    if (start > 0) {
      tween::After(this, start, playGroup).Unscaled(ignoreTimeScale);
    } else {
      playGroup();
    }
    start += std::max(interval, 0.f);
  }
  return start;
}

}  // namespace Plumeo::Widget
