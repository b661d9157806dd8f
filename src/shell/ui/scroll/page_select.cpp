/*
 * Turns pages by dragging and marks the present one with dots. A drag moves the strip and derives
 * the page from its offset, a flick can add a page at the end, and afterwards each frame pulls the
 * strip towards nowPage. The dots read the pager's page every frame, so whoever writes nowPage
 * moves both without telling them.
 */
#include "shell/ui/scroll/page_select.h"

#include "engine/core/core.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace shell {

using engine::Vec2;

COMPONENT(PageSelect, engine::Component, FIELDS(nowPage, maxPage));
COMPONENT(SelectType1, PageSelect,
          FIELDS(draging, moveScale, moveSpeed, movePageByDragSpeed, rectTransfrom, moveX, moveY, fixLimit,
                 pageDistance));
COMPONENT(PagePoint1, engine::Component,
          FIELDS(choosePoint, noChoosePoint, points, xDistance, yDistance, positionOffset, selector,
                 freashPositionInRuntime),
          METHODS(Creat, FreashPosition, FreashPoint));

void SelectType1::OnCreated() {
  // On a screen 1600 wide this is 0.5, so a drag of 10 pixels at a moveScale of 3 moves the strip
  // by 15.
  screenScale = 800 / engine::TheScreen().Size().x;
  oldAnchoredPosition = rectTransfrom->AnchoredPosition();
}

std::vector<int> SelectType1::WorkingAxes() const {
  std::vector<int> axes;
  if (moveX) axes.push_back(0);
  if (moveY) axes.push_back(1);
  return axes;
}

void SelectType1::OnDrag(const engine::PointerEvent& event) {
  Vec2 moved = rectTransfrom->AnchoredPosition() - oldAnchoredPosition;
  for (const int axis : WorkingAxes()) {
    // Later pages lie at negative offsets: -700 with a distance of 1280 rounds to -1, which is
    // page 1. The offset is the one before this event's own step.
    SetPageWithinRange(-engine::RoundToInt(moved[axis] / pageDistance));
    moved[axis] += screenScale * moveScale * event.delta[axis];
    // With 5 pages of 1280 the strip stays between -5120 and 0.
    if (fixLimit)
      moved[axis] = engine::Clamp(moved[axis], pageDistance * static_cast<float>(1 - maxPage), 0.f);
  }
  rectTransfrom->SetAnchoredPosition(oldAnchoredPosition + moved);
  draging = event.dragging;
  vec = event.delta;
}

void SelectType1::OnEndDrag(const engine::PointerEvent&) {
  draging = false;
  // A drag long enough to change the page has done its work; a flick counts only when the page is
  // still that of the press.
  if (nowPage != oldPage) return;
  int page = nowPage;
  // The comparisons count as 0 or 1: with a threshold of 50, a last step of -60 turns one page on,
  // 60 one back, and 30 none.
  for (const int axis : WorkingAxes())
    page += (vec[axis] < -movePageByDragSpeed) - (vec[axis] > movePageByDragSpeed);
  SetPageWithinRange(page);
}

void SelectType1::OnFrame() {
  if (draging) return;
  for (const int axis : WorkingAxes()) {
    Vec2 target = oldAnchoredPosition;
    target[axis] -= pageDistance * static_cast<float>(nowPage);
    // Each frame covers a share of the distance that is left, so the glide slows down as it nears
    // the page.
    rectTransfrom->SetAnchoredPosition(
        engine::Lerp(rectTransfrom->AnchoredPosition(), target, moveSpeed * engine::Time().step));
  }
}

void PagePoint1::OnFirstFrame() {
  points.clear();
  CallLater("Creat", 0.1f);
}

void PagePoint1::OnFrame() {
  if (freashPositionInRuntime) FreashPosition();
  FreashPoint();
}

void PagePoint1::Creat() {
  // The list is emptied along with its dots, so a repeated call builds a fresh set instead of
  // adding to the old one.
  for (const auto& point : std::exchange(points, {})) point->object->Destroy();
  for (int page = 0; page < selector->maxPage; ++page) {
    const auto dot = engine::NewObject(fmt::format("point{}", page), object);
    dot->Add<engine::Rect>();
    points.push_back(dot->Add<engine::Image>());
  }
  FreashPosition();
}

void PagePoint1::FreashPosition() {
  for (size_t i = 0; i < points.size(); ++i) {
    points[i]->Get<engine::Rect>()->SetAnchoredPosition(positionOffset +
                                                        Vec2(xDistance, yDistance) * static_cast<float>(i));
  }
}

void PagePoint1::FreashPoint() {
  for (int i = 0; i < std::ssize(points); ++i) {
    points[i]->sprite = i == selector->nowPage ? choosePoint : noChoosePoint;
    // The size is taken after the sprite is set, as the two sprites may differ in size.
    points[i]->SetNativeSize();
  }
}

}  // namespace shell
