/*
 * Moves a scroll view's content page by page, after drags, flicks or calls that set the page. A
 * drag records its starting page and position, OnFrame turns the distance since then into a page,
 * and after the drag Glide brings the content to that page's place over the following frames.
 * Positions are measured from where the content was when Init first ran, so reading or setting one
 * runs Init first.
 */
#include "promotion/views/promot_scroll_list_page_select.h"

#include "engine/core/core.h"

namespace PromotSystem {

COMPONENT(PromotScrollListPageSelect, shell::SteppedPageSelect,
          FIELDS(pageChangeEvent, scrollList, _scrollRect, pageElementCount, pageOffset, forceLinerMoveTime,
                 smoothTime, quickPageStepDuration, quickPageStepMinOffset),
          METHODS(SetAndClampNowPageIndex, PageStep, FixToPagePosition, TriggerPageChangeEvent));

namespace {

constexpr float kSnapDistance = 0.1f;

/// One step of a critically damped spring whose rest is at 0.
float Damp(float offset, float& speed, float smoothTime, float seconds) {
  // This is the exact solution for the step. With a smoothTime of 0.2 the rate is 10, so an offset
  // of 100 at rest becomes 200 * e^-1, about 73.6, after 0.1 seconds.
  const float rate = 2 / std::max(smoothTime, 0.0001f);
  const float drive = (speed + rate * offset) * seconds;
  const float decay = std::exp(-rate * seconds);
  speed = (speed - rate * drive) * decay;
  return (offset + drive) * decay;
}

}  // namespace

void PromotScrollListPageSelect::Init() {
  if (initOffset) return;
  engine::ScrollView& view = *scrollRect();
  if (std::exchange(view.inertia, false)) {
    engine::LogError("{}: a paged list must have its inertia off ->{}", view.object->name,
                     engine::Time().real);
  }
  if (view.ends == engine::ScrollEnds::Elastic) {
    view.ends = engine::ScrollEnds::Free;
    engine::LogError("{}: a paged list may not have elastic ends ->{}", view.object->name,
                     engine::Time().real);
  }
  // Set before the event, since a listener that asks for nowValue would otherwise enter Init
  // again.
  initOffset = view.content->AnchoredPosition()[Axis()];
  TriggerPageChangeEvent();
  CheckAndSetMaxPage();
}

int PromotScrollListPageSelect::Axis() const {
  const engine::ScrollView& view = *scrollRect();
  if (view.horizontal == view.vertical) {
    engine::LogError("{}->  Error Scroll Direction Config! ->{}", view.object->name, engine::Time().real);
  }
  return view.horizontal ? 0 : 1;
}

float PromotScrollListPageSelect::nowValue() {
  Init();
  return scrollRect()->content->AnchoredPosition()[Axis()] - *initOffset;
}

void PromotScrollListPageSelect::SetNowValue(float value) {
  Init();
  engine::Vec2 position = scrollRect()->content->AnchoredPosition();
  position[Axis()] = *initOffset + value;
  scrollRect()->content->SetAnchoredPosition(position);
}

void PromotScrollListPageSelect::CheckAndSetMaxPage() {
  if (scrollList) SetMaxPage(static_cast<int>(scrollList->infos.size()));
}

void PromotScrollListPageSelect::SetMaxPage(int gameCount) {
  // 9 games at 4 to a page give 8 / 4 + 1 = 3 pages. An empty list still counts as one page.
  const int pages = std::max(GetElementPageIndex(gameCount - 1) + 1, 1);
  if (std::exchange(maxPage, pages) != pages) SetAndClampNowPageIndex(nowPage);
}

void PromotScrollListPageSelect::SetMaxPage(int gameCount, int gamesPerPage) {
  pageElementCount = gamesPerPage;
  SetMaxPage(gameCount);
}

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int page, bool withoutTween) {
  SetAndClampNowPageIndex(page);
  if (withoutTween) FixToPagePosition();
}

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int page) {
  SetPageWithinRange(page);
  TriggerPageChangeEvent();
}

void PromotScrollListPageSelect::OnDrag(const engine::PointerEvent& event) {
  if (dragging || !event.dragging) return;
  oldValue = nowValue();
  oldPage = nowPage;
  nowPointDownTime = 0;
  dragging = true;
}

void PromotScrollListPageSelect::OnEndDrag(const engine::PointerEvent&) {
  if (!std::exchange(dragging, false)) return;
  const float moveOffset = GetMoveOffset();
  const bool flicked =
      nowPointDownTime < quickPageStepDuration && std::abs(moveOffset) >= quickPageStepMinOffset;
  // A flick of 40 with a pageOffset of 100 rounds to no page, so the step is made here. If the
  // drag has already turned a page, another step would go one too far.
  if (flicked && nowPage == oldPage) PageStep(moveOffset * pageOffset > 0 ? 1 : -1);
}

void PromotScrollListPageSelect::OnFrame() {
  CheckAndSetMaxPage();
  if (!dragging) return Glide();
  nowPointDownTime += engine::Time().unscaledStep;
  // Counted from the page where the drag began, so repeated frames do not add up.
  SetAndClampNowPageIndex(oldPage + GetPageOffset(GetMoveOffset()));
}

void PromotScrollListPageSelect::Glide() {
  const float seconds = engine::Time().unscaledStep;
  const float target = NowPageValue();
  const float value = nowValue();
  if (value == target) return;
  if (forceLinerMoveTime > 0) {
    // The speed comes from the width of one page, so at 0.5 seconds a page a jump of three pages
    // takes 1.5 seconds.
    SetNowValue(engine::MoveTowards(value, target, std::abs(pageOffset) / forceLinerMoveTime * seconds));
  } else if (std::abs(value - target) > kSnapDistance) {
    SetNowValue(target + Damp(value - target, velocity, smoothTime, seconds));
  } else {
    // The damped glide just approaches its target, so the last bit is closed in one move and the
    // test for equality can end it.
    FixToPagePosition();
  }
}

}  // namespace PromotSystem
