/*
 * Feeds a recycling scroller with records that may be repeated several times over. A load takes
 * the records and rebuilds the cells; for each cell the scroller asks for, the data index is
 * folded back to a record.
 */
#include "shell/ui/scroll/carousel.h"

#include "engine/core/core.h"

namespace shell {

COMPONENT(CarouselCell, RecyclingScrollerCellView, FIELDS(view, lockObj, number),
          METHODS(OnClick, OnClick_Jump, JumpOver));
COMPONENT(ScrollerControlBaseDelegate, engine::Component, FIELDS(scroller, cellViewPrefab, CellViewSize),
          METHODS(LoadData, FreshView));

void CarouselCell::OnClick_Jump() {
  _number = number;
  parentRecyclingScroller->JumpToDataIndex(
      dataIndex - parentRecyclingScroller->centerNumber,
      {.tweenType = RecyclingScroller::TweenType::linear, .tweenTime = 0.2f},
      WhileAlive([this] { JumpOver(); }));
}

void ScrollerControlBaseDelegate::OnFirstFrame() {
  scroller->SetDelegate(this);
  LoadData();
}

void ScrollerControlBaseDelegate::LoadData() {
  recordCount_ = TakeRecords();
  scroller->ReloadData();
}

void ScrollerControlBaseDelegate::FreshView(bool reload) {
  if (recordCount_) recordCount_ = TakeRecords();
  if (reload) scroller->ReloadData();
  scroller->RefreshActiveCellViews();
}

int ScrollerControlBaseDelegate::JumpToDataIndex(int index) {
  const int count = std::max(CountTargetList(), 1);
  // Steps past either end wrap round: with 5 records -1 gives 4 and 5 gives 0.
  index = (index + count) % count;
  JumpTo(index);
  scroller->OnDragEndIndex(index);
  return index;
}

void ScrollerControlBaseDelegate::JumpTo(int index) {
  constexpr int kCellsBeforeCentre = 2;
  // With 10 records, record 0 gives data index 8, so that data index 10, which is record 0 again,
  // stands two cells further on.
  if (recordCount_) scroller->JumpToDataIndex(index + *recordCount_ - kCellsBeforeCentre, {});
}

engine::Ref<RecyclingScrollerCellView> ScrollerControlBaseDelegate::GetCellView(RecyclingScroller& list,
                                                                                int dataIndex, int) {
  const auto cell = list.GetCellView(cellViewPrefab).As<CarouselCell>();
  // With 5 records data index 12 shows record 2. The count is set by now: without one the scroller
  // is told of 0 cells and asks for none.
  cell->number = dataIndex % *recordCount_;
  cell->object->name = fmt::format("Cell_{}_{}", dataIndex, cell->number);
  cell->parentRecyclingScroller = scroller;
  Fill(*cell);
  return cell;
}

}  // namespace shell
