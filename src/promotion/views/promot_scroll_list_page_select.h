#pragma once

#include <optional>

#include "promotion/views/promot_scroll_list.h"
#include "shell/ui/scroll/empty_touch_auto_action_deal.h"

namespace PromotSystem {

/// Turns a list into pages that are dragged or flicked. It goes before the scroll view, on the same object.
class PromotScrollListPageSelect : public shell::SteppedPageSelect, public engine::DragListener {
 public:
  engine::Event<> pageChangeEvent;  ///< also when the page that is set is the present one
  engine::Ref<PromotScrollList> scrollList;
  engine::Ref<engine::ScrollView> _scrollRect;  ///< for a pager without a list
  int pageElementCount = 1;
  float pageOffset = 100;               ///< how far the content moves for a page
  float forceLinerMoveTime = -1;        ///< above 0, the seconds that a page takes at an even speed
  float smoothTime = 0.2f;              ///< otherwise, of the damped glide
  float quickPageStepDuration = 0.25f;  ///< a drag that is shorter than this
  float quickPageStepMinOffset = 30;    ///< and at least this long turns a page

  engine::Ref<engine::ScrollView> scrollRect() const {
    return scrollList ? scrollList->scrollRect : _scrollRect;
  }
  /// How far the content is from where it started.
  float nowValue();
  bool inSnapingPosition() { return dragging || nowValue() != NowPageValue(); }

  void SetAndClampNowPageIndex(int page) override;
  void SetAndClampNowPageIndex(int page, bool withoutTween);
  using SteppedPageSelect::PageStep;
  void PageStep(int step, bool withoutTween) { SetAndClampNowPageIndex(nowPage + step, withoutTween); }
  void SetMaxPage(int gameCount);
  void SetMaxPage(int gameCount, int gamesPerPage);
  int GetElementPageIndex(int gameIndex) const { return gameIndex / std::max(pageElementCount, 1); }
  float PageValue(int page) const { return pageOffset * static_cast<float>(page); }
  /// The nearest whole number of pages in a distance.
  int GetPageOffset(float value) const { return engine::RoundToInt(value / pageOffset); }
  /// Goes to the present page without a glide.
  void FixToPagePosition() { SetNowValue(NowPageValue()); }
  void TriggerPageChangeEvent() { pageChangeEvent.Raise(); }

  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  void OnFirstFrame() override { Init(); }
  void OnFrame() override;
  void OnDisabled() override { dragging = false; }
  void Init();
  void CheckAndSetMaxPage();
  void Glide();
  int Axis() const;
  void SetNowValue(float value);
  float NowPageValue() const { return PageValue(nowPage); }
  float GetMoveOffset() { return nowValue() - oldValue; }

  std::optional<float> initOffset;  ///< the content's position on the first page
  float velocity = 0;
  bool dragging = false;
  float nowPointDownTime = 0;
  int oldPage = 0;  ///< these two are from the start of the drag
  float oldValue = 0;
};

}  // namespace PromotSystem
