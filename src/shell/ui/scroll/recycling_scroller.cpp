/*
 * Shows a long list with few cells by reusing those that scroll out of view. A reload measures the
 * span of every cell, and each scroll looks up the spans in view, recycles the cells outside them
 * and asks the delegate for the missing ones. Drawing, jumping and snapping all rest on the
 * measured spans, so they do nothing before a reload has found cells. The view's own scrolling,
 * jumps and glides meet in SetScrollPosition, and a snap is a jump that reports the centred record
 * when it ends.
 */
#include "shell/ui/scroll/recycling_scroller.h"

#include <climits>

#include "engine/core/core.h"
#include "engine/tween/ease.h"
#include "engine/ui/slider.h"

namespace shell {

using engine::Rect;
using engine::Vec2;
using TweenType = RecyclingScroller::TweenType;

COMPONENT(RecyclingScrollerCellView, engine::Component,
          FIELDS(cellIdentifier, cellIndex, dataIndex, active, parentRecyclingScroller),
          METHODS(RefreshCellView));
ENUM(RecyclingScroller::ScrollDirectionEnum, Vertical, Horizontal);
ENUM(RecyclingScroller::ScrollbarVisibilityEnum, OnlyIfNeeded, Always, Never);
ENUM(TweenType, immediate, linear, spring, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic,
     easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint,
     easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc,
     easeInOutCirc, easeInBounce, easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack,
     easeInElastic, easeOutElastic, easeInOutElastic);
COMPONENT(RecyclingScroller, engine::Component,
          FIELDS(scrollDirection, spacing, padding, loop, scrollbarVisibility, snapping,
                 snapVelocityThreshold, snapWatchOffset, snapJumpToOffset, snapCellCenterOffset,
                 snapUseCellSpacing, snapTweenType, snapTweenTime, centerNumber, dataNumberMuti,
                 DragEndEvent),
          METHODS(start, StartPosition, RefreshActiveCellViews));

namespace {

float Eased(TweenType type, float time) {
  if (type == TweenType::spring) {
    const float wobble =
        std::sin(time * engine::kPi * (0.2f + 2.5f * time * time * time)) * std::pow(1 - time, 2.2f);
    // Starts at 0 and ends at exactly 1, since the wobble and the extra factor both vanish there;
    // in between it overshoots, to about 1.05 at half time.
    return (wobble + time) * (1 + 1.2f * (1 - time));
  }
  // The others are the tweens' eases, under their names with "ease" in front.
  const auto ease = engine::ParseEnum<tween::Ease>(engine::EnumName(type).substr(4));
  // linear has no such prefix, so its shortened name matches no ease and it gets Linear from the
  // fallback.
  return tween::Evaluate(ease.value_or(tween::Ease::Linear), time);
}

}  // namespace

void RecyclingScroller::OnCreated() {
  View()->horizontal = Axis() == 0;
  View()->vertical = Axis() == 1;
  View()->content->SetAnchors(Axis() == 0 ? engine::Anchors{{0, 0}, {0, 1}}
                                          : engine::Anchors{{0, 1}, {1, 1}});
  View()->content->SetPivot({0, 1});
  View()->onScrolled.Listen(this, [this](Vec2) { OnScrolled(); });
}

void RecyclingScroller::OnFrame() {
  if (std::exchange(reloadDue_, false)) ReloadData();
}

void RecyclingScroller::OnDisabled() {
  StopRoutines();
  EndSnap();
}

void RecyclingScroller::SetDelegate(const engine::Ref<Component>& source) {
  delegate_ = source;
  // The reload waits for the next frame, and a jump made before then cancels it.
  reloadDue_ = true;
}

int RecyclingScroller::NumberOfCells() { return Delegate() ? Delegate()->GetNumberOfCells(*this) : 0; }

RecyclingScroller::CellRef RecyclingScroller::GetCellView(const CellRef& cellTemplate) {
  // Cells of all templates share one pool, so only the identifier keeps a cell from being reused
  // for another template.
  const auto free = std::ranges::find_if(
      free_, [&](const CellRef& cell) { return cell->cellIdentifier == cellTemplate->cellIdentifier; });
  if (free == free_.end()) return engine::Instantiate(cellTemplate, {View()->content->object});
  const CellRef cell = *free;
  free_.erase(free);
  return cell;
}

void RecyclingScroller::ReloadData(float scrollPositionFactor) {
  for (const CellRef& cell : std::exchange(activeCellViews, {})) Recycle(cell);
  // The glide is stopped before the position is set: its target belongs to the old spans, and
  // while it runs a loop is not wrapped. Its end will not be reached, so EndSnap must restore the
  // inertia here.
  glide_.Stop();
  EndSnap();
  MeasureCells();
  ShowScrollbar();
  SetScrollPosition(scrollPositionFactor * ScrollableSize());
}

void RecyclingScroller::RefreshActiveCellViews() {
  for (const CellRef& cell : activeCellViews) cell->RefreshCellView();
}

void RecyclingScroller::MeasureCells() {
  const int count = NumberOfCells();
  const float leading = Axis() == 0 ? padding.left : padding.top;
  float next = leading;
  cells_.clear();
  // With a leading padding of 10, a spacing of 5 and two cells of 100, the starts are 10 and 115
  // and next ends at 220.
  for (int i = 0; i < count * (loop ? kLoopCopies : 1); ++i) {
    cells_.push_back({next, Delegate()->GetCellViewSize(*this, i % count)});
    next += cells_.back().size + spacing;
  }
  Vec2 size(0);
  // The gap after the last cell is taken off again: 220 - 5 - 10 leaves 205, plus the padding of
  // both sides. An empty list would give minus the spacing, hence the lower bound of 0.
  size[Axis()] = std::max(next - spacing - leading, 0.f) + padding.Total()[Axis()];
  View()->content->SetSizeDelta(size);
}

void RecyclingScroller::ShowScrollbar() {
  const auto bar = Axis() == 0 ? View()->horizontalBar : View()->verticalBar;
  const bool needed =
      scrollbarVisibility == ScrollbarVisibilityEnum::OnlyIfNeeded && !loop && ScrollableSize() > 0;
  if (bar) bar->object->SetActive(needed || scrollbarVisibility == ScrollbarVisibilityEnum::Always);
}

float RecyclingScroller::ScrollPosition() const {
  const Vec2 position = View()->content->AnchoredPosition();
  // The content moves left or up as the list advances, so only x changes its sign: an x of -300 is
  // position 300.
  return Axis() == 0 ? -position.x : position.y;
}

// The wrap shifts by whole loop lengths, which leaves the picture unchanged: with a length of
// 1000, position 2300 becomes 1300.
void RecyclingScroller::SetScrollPosition(float position) {
  // A loop keeps to its middle copy, but not under a glide, which has its target in one particular copy.
  if (loop && !cells_.empty() && !glide_.IsRunning())
    position = LoopLength() + engine::Wrap(position, LoopLength());
  View()->content->SetAnchoredPosition(Axis() == 0 ? Vec2(-position, 0) : Vec2(0, position));
  ShowVisibleCells();
}

void RecyclingScroller::OnScrolled() { SetScrollPosition(ScrollPosition()); }

int RecyclingScroller::CellAt(float position) const {
  // Finds the first cell that ends beyond the position, so a gap counts towards the cell after it.
  // A position past the end gives the last cell; the list must not be empty.
  const auto cell =
      std::ranges::upper_bound(cells_, position, {}, [](const Span& span) { return span.start + span.size; });
  return static_cast<int>(std::min(cell, cells_.end() - 1) - cells_.begin());
}

void RecyclingScroller::ShowVisibleCells() {
  if (cells_.empty() || NumberOfCells() == 0) return;
  const int first = CellAt(ScrollPosition());
  const int last = CellAt(ScrollPosition() + ViewSize());
  // The active cells form an unbroken run of indices in order. Dropping those outside first to
  // last keeps it so, and the loops below extend it at both ends; after a far jump nothing is left
  // and it starts anew at first.
  std::erase_if(activeCellViews, [&](const CellRef& cell) {
    const bool gone = cell->cellIndex < first || cell->cellIndex > last;
    if (gone) Recycle(cell);
    return gone;
  });
  if (activeCellViews.empty()) activeCellViews.push_back(MakeVisible(first));
  while (activeCellViews.front()->cellIndex > first) {
    activeCellViews.push_front(MakeVisible(activeCellViews.front()->cellIndex - 1));
    // MakeVisible puts a cell behind its siblings, which is wrong for one added at the front.
    activeCellViews.front()->object->SetSiblingIndex(0);
  }
  while (activeCellViews.back()->cellIndex < last)
    activeCellViews.push_back(MakeVisible(activeCellViews.back()->cellIndex + 1));
}

RecyclingScroller::CellRef RecyclingScroller::MakeVisible(int cellIndex) {
  const int dataIndex = cellIndex % NumberOfCells();
  // The indices are written after this call, so a cell that refreshes itself inside it still
  // carries those of its former use.
  const CellRef cell = Delegate()->GetCellView(*this, dataIndex, cellIndex);
  cell->cellIndex = cellIndex;
  cell->dataIndex = dataIndex;
  cell->active = true;
  cell->object->SetActive(true);
  cell->object->SetSiblingIndex(INT_MAX);

  const Span span = cells_[cellIndex];
  const float middle = span.start + span.size / 2;
  const engine::Ref<Rect> rect = cell->Get<Rect>();
  // Across the scroll axis the anchors stretch the cell over the content, so a negative size takes
  // off the padding; along the axis the size is the cell's own.
  Vec2 size = -padding.Total();
  size[Axis()] = span.size;
  rect->SetAnchors(View()->content->anchor);
  rect->SetPivot(Vec2(0.5f));
  rect->SetSizeDelta(size);
  // The pivot is the cell's centre: a span from 115 of size 100 is placed at 165. Unequal padding
  // shifts the cell sideways by half the difference.
  rect->SetAnchoredPosition(Axis() == 0 ? Vec2(middle, (padding.bottom - padding.top) / 2)
                                        : Vec2((padding.left - padding.right) / 2, -middle));
  return cell;
}

void RecyclingScroller::Recycle(const CellRef& cell) {
  cell->active = false;
  cell->object->SetActive(false);
  free_.push_back(cell);
}

float RecyclingScroller::JumpTarget(int dataIndex, const Jump& jump) const {
  const int count = static_cast<int>(cells_.size()) / (loop ? kLoopCopies : 1);
  // Indices outside the list wrap, negative ones too: with 10 cells -1 becomes 9.
  dataIndex = (dataIndex % count + count) % count;
  // An end cell has a gap on one side only, an inner cell on both.
  const int gaps = !jump.useSpacing ? 0 : dataIndex == 0 || dataIndex == count - 1 ? 1 : 2;
  const float cellSize = cells_[dataIndex].size + spacing * static_cast<float>(gaps);
  // Offsets of 0.5 centre the cell: a size of 100 in a view of 500 gives 50 - 250 = -200.
  const float offset = cellSize * jump.cellOffset - jump.scrollerOffset * ViewSize();

  float target = JumpStart(dataIndex) + offset;
  // A loop goes to the nearest copy: from position 1900, with targets at 100, 1100 and 2100, it
  // takes 2100. A tie goes to the later copy. Without a loop there is no further copy to try.
  for (int copy = dataIndex + count; copy < std::ssize(cells_); copy += count) {
    const float candidate = JumpStart(copy) + offset;
    if (std::abs(candidate - ScrollPosition()) <= std::abs(target - ScrollPosition())) target = candidate;
  }
  target = engine::Clamp(target, 0.f, cells_.back().start);
  return jump.useSpacing ? std::max(target - spacing, 0.f) : target;
}

void RecyclingScroller::JumpToDataIndex(int dataIndex, const Jump& jump, std::function<void()> done) {
  if (cells_.empty()) return;
  // Whatever was moving the list gives way, and the done callback of a glide cut short here is not
  // called. EndSnap must come before a new snap stores the inertia, or it would store the
  // switched-off value.
  glide_.Stop();
  snapWait_.Stop();
  EndSnap();
  reloadDue_ = false;  // it would put the list back at its start
  View()->velocity = Vec2(0);
  const float target = JumpTarget(dataIndex, jump);
  // An inactive object cannot run a glide, so it moves at once and still calls done.
  if (jump.tweenType != TweenType::immediate && jump.tweenTime > 0 && object->IsActive()) {
    glide_ = Run(Glide(target, jump, std::move(done)));
    return;
  }
  SetScrollPosition(target);
  if (done) done();
}

engine::Routine RecyclingScroller::Glide(float target, Jump jump, std::function<void()> done) {
  const float from = ScrollPosition();
  for (float time = 0; time < jump.tweenTime;) {
    co_await engine::NextFrame();
    // Cutting the time at the full length makes the last frame land on the target: 0.18 + 0.05 of
    // 0.2 counts as 0.2.
    time = std::min(time + engine::Time().unscaledStep, jump.tweenTime);
    SetScrollPosition(std::lerp(from, target, Eased(jump.tweenType, time / jump.tweenTime)));
  }
  if (done) done();
}

void RecyclingScroller::StartPosition() {
  SetScrollPosition(Axis() == 0 ? ScrollableSize() : 0);
  WaitToSnap();
}

void RecyclingScroller::WaitToSnap() {
  // A stored inertia means that a snap is gliding already.
  if (!snapping || inertiaBeforeSnap_) return;
  snapWait_.Stop();
  snapWait_ = Run(SnapWhenSlow());
}

engine::Routine RecyclingScroller::SnapWhenSlow() {
  // The speed is tested after the end of a frame, so at least one passes before the snap.
  do co_await engine::EndOfFrame();
  while (std::abs(LinearVelocity()) > snapVelocityThreshold);
  Snap();
}

void RecyclingScroller::Snap() {
  if (NumberOfCells() == 0 || cells_.empty()) return;  // the cells are measured only at a reload
  // An offset of 0.5 in a view of 500 picks the cell 250 past the scroll position.
  _snapCellViewIndex = CellAt(ScrollPosition() + ViewSize() * engine::Clamp01(snapWatchOffset));
  _snapDataIndex = _snapCellViewIndex % NumberOfCells();
  JumpToDataIndex(_snapDataIndex,
                  {snapJumpToOffset, snapCellCenterOffset, snapUseCellSpacing, snapTweenType, snapTweenTime},
                  [this] {
                    // The inertia is restored before the listeners run, since they may start a
                    // jump of their own.
                    EndSnap();
                    if (scrollerSnapped) scrollerSnapped(*this, _snapCellViewIndex, _snapDataIndex);
                    OnDragEndIndex(centerDestNumber());
                  });
  // A jump without a glide has already run its callback, and switching the inertia off now would
  // leave it off.
  if (glide_.IsRunning()) inertiaBeforeSnap_ = std::exchange(View()->inertia, false);
}

void RecyclingScroller::EndSnap() {
  // Without a stored value nothing changes, so it may be called whether or not a snap is under
  // way.
  if (inertiaBeforeSnap_ && View()) View()->inertia = *inertiaBeforeSnap_;
  inertiaBeforeSnap_.reset();
}

int RecyclingScroller::centerDestNumber() {
  // 30 cells that repeat the records 3 times stand for 10 records: a snapped cell 19 with a
  // centerNumber of 2 gives 21, which is record 1. The lower bounds of 1 prevent a division by
  // zero.
  return (centerNumber + _snapCellViewIndex) % std::max(NumberOfCells() / std::max(dataNumberMuti, 1), 1);
}

}  // namespace shell
