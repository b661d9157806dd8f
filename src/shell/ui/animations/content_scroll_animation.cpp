/*
 * Slides the content along one axis and wraps it round within a range. `OnFrame` calls `SetUp`
 * first and again whenever either rectangle changes size, since the range depends on both; then it
 * moves the content by one step.
 */
#include "shell/ui/animations/content_scroll_animation.h"

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace shell {

using enum engine::TrackDirection;

COMPONENT(ContentScrollAnimation, engine::Component,
          FIELDS(showArea, content, direction, addtionOffset, ignoreTimeScale, moveSpeed));

void ContentScrollAnimation::OnFrame() {
  if (!readyToMove || showArea->Size() != showAreaSize || content->Size() != contentSize) SetUp();
  engine::Vec2 nowContentPosition = content->AnchoredPosition();
  float& along = nowContentPosition[isHorizontal ? 0 : 1];
  along +=
      moveSpeed * moveDirectonSign * (ignoreTimeScale ? engine::Time().unscaledStep : engine::Time().step);
  // `Wrap` counts from zero, hence the shift: in a range of -200 to 200, a position of 205 becomes
  // -195.
  along = moveRange.x + engine::Wrap(along - moveRange.x, moveRange.y - moveRange.x);
  content->SetAnchoredPosition(nowContentPosition);
}

void ContentScrollAnimation::SetUp() {
  isHorizontal = direction == LeftToRight || direction == RightToLeft;
  moveDirectonSign = direction == LeftToRight || direction == BottomToTop ? 1 : -1;
  showAreaSize = showArea->Size();
  contentSize = content->Size();
  LimitFontSize();
  content->SetPivot(centerPivot);
  // Half of both sizes is where centred content has just left the window: 300 and 100 wide give a
  // reach of 200. The centred pivot keeps the range symmetric.
  const float reach = addtionOffset + (showAreaSize + contentSize)[isHorizontal ? 0 : 1] / 2;
  moveRange = {-reach, reach};
  readyToMove = true;
}

void ContentScrollAnimation::LimitFontSize() {
  const auto text = content->Get<engine::Text>();
  const float largest = contentSize.y * maxDefaultFontSizeRatio;
  // Only ever shrinks the text: a content height of 50 allows 44.5, cut to 44.
  if (text && !text->fit && isHorizontal && largest < text->size) text->size = std::trunc(largest);
}

}  // namespace shell
