/*
 * Keeps a row of dots in step with a pager, and slides that row inside a window when it is too
 * long to show whole. The first class copies a template for the pages, places the copies and sets
 * their sprite or color by the present page. The second reads the page and the finished dots from
 * the first in each frame, moves the row and hides the dots that fall outside.
 */
#include "promotion/views/promot_scroll_list_page_point.h"

#include "engine/core/core.h"
#include "engine/core/lists.h"

namespace PromotSystem {

COMPONENT(PromotScrollListPagePoint, engine::Component,
          FIELDS(scrollPageSelect, alwayFreshPointState, spriteChangeState, useNativeSize, spriteOn,
                 spriteOff, colorChangeState, colorOn, colorOff, setPointPosiiton, alwaySetPointPosition,
                 pointOffset, positionAlignment, pointTemplate, pointParent),
          METHODS(FreshPointIndex, FreshPositions));
COMPONENT(PromotScrollListPagePointArea, engine::Component,
          FIELDS(displayCount, minArrowFlag, maxArrowFlag, minHidePoint, maxHidePoint, pagePoint, pageRect));

void PromotScrollListPagePoint::OnFrame() {
  if (alwayFreshPointState) FreshPointIndex();
  if (alwaySetPointPosition) FreshPositions();
}

void PromotScrollListPagePoint::FreshPointIndex() {
  if (!scrollPageSelect) return;
  // The count starts at -1, so the first call with a pager builds the row. A destroyed dot also
  // forces a rebuild, since the loop below dereferences each entry.
  if (prePointCount != pageCount() || engine::Holds(pointList, nullptr)) MakePoints();
  for (int page = 0; page < std::ssize(pointList); ++page)
    SetPointState(*pointList[page], page == nowPageIndex());
}

void PromotScrollListPagePoint::MakePoints() {
  if (!pointTemplate) {
    const ObjectRef point = engine::NewObject("Point", object);
    point->Add<engine::Rect>();
    pointTemplate = point->Add<engine::Image>();
  }
  prePointCount = pageCount();
  MakeItems(pointList, pointTemplate, pageCount(), pointParent ? pointParent->object : object);
  FreshPositions();
}

void PromotScrollListPagePoint::SetPointState(engine::Image& point, bool on) const {
  if (colorChangeState) point.color = on ? colorOn : colorOff;
  if (!spriteChangeState) return;
  point.sprite = on ? spriteOn : spriteOff;
  if (useNativeSize) point.SetNativeSize();
}

void PromotScrollListPagePoint::FreshPositions() {
  if (!scrollPageSelect || !setPointPosiiton) return;
  // With 5 pages, an offset of 50 and a share of one half, the dots run from -100 to 100.
  engine::Vec2 position =
      -pointOffset * static_cast<float>(pageCount() - 1) * engine::ShareOf(positionAlignment);
  for (const auto& point : pointList) {
    if (point) point->Get<engine::Rect>()->SetAnchoredPosition(position);
    position += pointOffset;
  }
}

void PromotScrollListPagePointArea::InitPointRange() {
  if (!pagePoint) return;
  if (!pageRect) pageRect = pagePoint->Get<engine::Rect>();
  // SlideRow works out its shift for a centered row, so another alignment is replaced and laid out
  // again first.
  if (std::exchange(pagePoint->positionAlignment, engine::Align::Center) != engine::Align::Center) {
    pagePoint->FreshPositions();
    pageRect->SetPivot(engine::Vec2(0.5f));
  }
  const engine::Vec2 step = pagePoint->pointOffset;
  axisDirection = step.y < step.x ? engine::UiAxis::Horizontal : engine::UiAxis::Vertical;
  pointOffset = step[engine::IndexOf(axisDirection)];
  Get<engine::Rect>()->SetSize(axisDirection, pointOffset * static_cast<float>(displayCount));
}

void PromotScrollListPagePointArea::FreshPointState() {
  if (!pagePoint) return;
  SlideRow();
  if (minArrowFlag && maxArrowFlag) HideOuterPoints();
}

void PromotScrollListPagePointArea::SlideRow() {
  const int countOffset = pagePoint->pageCount() - displayCount;
  if (countOffset <= 0) return;
  const int page = pagePoint->nowPageIndex();
  // The inner clamp moves the window by the least that brings the page into it, and the outer one
  // keeps it on the row. With 10 pages, 6 shown and the window at 0, page 7 gives 2. At a spacing
  // of 50 the shift goes from 50 * 4 / 2 = 100 to 0.
  firstShown_ = engine::Clamp(engine::Clamp(firstShown_, page - displayCount + 1, page), 0, countOffset);
  engine::Vec2 position = pageRect->AnchoredPosition();
  position[engine::IndexOf(axisDirection)] =
      pointOffset * static_cast<float>(countOffset - 2 * firstShown_) / 2;
  pageRect->SetAnchoredPosition(position);
}

void PromotScrollListPagePointArea::HideOuterPoints() {
  const int axis = engine::IndexOf(axisDirection);
  const float minPosition = (minHidePoint ? minHidePoint : minArrowFlag)->Position()[axis];
  const float maxPosition = (maxHidePoint ? maxHidePoint : maxArrowFlag)->Position()[axis];
  bool hidesLow = false, hidesHigh = false;
  for (const auto& point : pagePoint->pointList) {
    if (!point || !point->object->IsActiveItself()) continue;
    const float position = point->object->Position()[axis];
    hidesLow |= position < minPosition;
    hidesHigh |= position > maxPosition;
    // Just the image is switched off. An inactive object would be skipped by the test above and
    // would not come back when the row slides.
    point->SetEnabled(position >= minPosition && position <= maxPosition);
  }
  minArrowFlag->SetActive(hidesLow);
  maxArrowFlag->SetActive(hidesHigh);
}

}  // namespace PromotSystem
