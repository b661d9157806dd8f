#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace shell {

class RecyclingScroller;

/// The base of a list's cells.
class RecyclingScrollerCellView : public engine::Component {
 public:
  std::string cellIdentifier;  ///< a cell is reused for templates of the same identifier
  int cellIndex = 0;           ///< its place in the list, counting the copies of a loop
  int dataIndex = 0;
  bool active = false;  ///< in use
  engine::Ref<RecyclingScroller> parentRecyclingScroller;

  virtual void RefreshCellView() {}
};

/// Where a list gets its cells from.
class IRecyclingScrollerDelegate {
 public:
  virtual int GetNumberOfCells(RecyclingScroller& list) = 0;
  /// Along the list.
  virtual float GetCellViewSize(RecyclingScroller& list, int dataIndex) = 0;
  virtual engine::Ref<RecyclingScrollerCellView> GetCellView(RecyclingScroller& list, int dataIndex,
                                                             int cellIndex) = 0;

 protected:
  ~IRecyclingScrollerDelegate() = default;
};

/// Shows a long list in the ScrollView on its object, keeping only the cells in view alive. As a carousel it
/// snaps to a cell after a drag, and reports the record in its centre slot.
class RecyclingScroller : public engine::Component,
                          public engine::DragListener,
                          public engine::WheelListener {
 public:
  enum class ScrollDirectionEnum { Vertical, Horizontal };
  enum class ScrollbarVisibilityEnum { OnlyIfNeeded, Always, Never };
  // clang-format off
  enum class TweenType {
    immediate, linear, spring,
    easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc, easeInBounce, easeOutBounce, easeInOutBounce,
    easeInBack, easeOutBack, easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic,
  };
  // clang-format on
  using CellRef = engine::Ref<RecyclingScrollerCellView>;

  /// Where a jump puts its cell, and how it gets there.
  struct Jump {
    float scrollerOffset = 0;  ///< the place in the view, as a share of it
    float cellOffset = 0;      ///< the point of the cell that goes there, as a share of it
    bool useSpacing = true;
    TweenType tweenType = TweenType::immediate;
    float tweenTime = 0;  ///< unscaled seconds
  };

  ScrollDirectionEnum scrollDirection = ScrollDirectionEnum::Vertical;
  float spacing = 0;
  engine::Padding padding;
  bool loop = false;
  ScrollbarVisibilityEnum scrollbarVisibility = ScrollbarVisibilityEnum::OnlyIfNeeded;
  bool snapping = false;
  float snapVelocityThreshold = 0;  ///< it snaps once it has slowed to this
  float snapWatchOffset = 0;        ///< where in the view the cell to snap is picked
  float snapJumpToOffset = 0;
  float snapCellCenterOffset = 0;
  bool snapUseCellSpacing = false;
  TweenType snapTweenType = TweenType::immediate;
  float snapTweenTime = 0;
  int centerNumber = 2;             ///< cells from the snapped one to the centre slot
  int dataNumberMuti = 5;           ///< how many times the cells repeat the records
  engine::Event<int> DragEndEvent;  ///< with the index of the record in the centre slot
  std::function<void(RecyclingScroller&, int cellIndex, int dataIndex)> scrollerSnapped;
  std::deque<CellRef> activeCellViews;  ///< in list order

  /// The source is a component that implements IRecyclingScrollerDelegate. The list reloads in its next
  /// frame.
  void SetDelegate(const engine::Ref<engine::Component>& source);
  int NumberOfCells();
  /// A free cell of the template's kind, or a new one.
  CellRef GetCellView(const CellRef& cellTemplate);
  void ReloadData(float scrollPositionFactor = 0);
  void RefreshActiveCellViews();
  void JumpToDataIndex(int dataIndex, const Jump& jump, std::function<void()> done = nullptr);
  void OnDragEndIndex(int index) { DragEndEvent.Raise(index); }
  int centerDestNumber();

  /// From the start of the list.
  float ScrollPosition() const;
  float LinearVelocity() const { return View()->velocity[Axis()]; }
  void start() { CallLater("StartPosition", 1); }
  void StartPosition();

  void OnBeginDrag(const engine::PointerEvent&) override { snapWait_.Stop(); }
  void OnEndDrag(const engine::PointerEvent&) override { WaitToSnap(); }
  void OnWheel(float) override { WaitToSnap(); }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;

  engine::Ref<engine::ScrollView> View() const { return Get<engine::ScrollView>(); }
  IRecyclingScrollerDelegate* Delegate() const {
    return dynamic_cast<IRecyclingScrollerDelegate*>(delegate_.Target());
  }
  int Axis() const { return scrollDirection == ScrollDirectionEnum::Horizontal ? 0 : 1; }
  float ViewSize() const { return engine::BoundsOf(*View()->content->object->Parent()).Size()[Axis()]; }
  float ScrollableSize() const { return std::max(View()->content->Size()[Axis()] - ViewSize(), 0.f); }
  float LoopLength() const { return cells_[cells_.size() / kLoopCopies].start - cells_[0].start; }
  float JumpStart(int cellIndex) const { return cellIndex == 0 ? 0 : cells_[cellIndex].start; }
  int CellAt(float position) const;

  void MeasureCells();
  void ShowScrollbar();
  void SetScrollPosition(float position);
  void OnScrolled();
  void ShowVisibleCells();
  CellRef MakeVisible(int cellIndex);
  void Recycle(const CellRef& cell);

  float JumpTarget(int dataIndex, const Jump& jump) const;
  engine::Routine Glide(float target, Jump jump, std::function<void()> done);
  void WaitToSnap();
  engine::Routine SnapWhenSlow();
  void Snap();
  void EndSnap();

  static constexpr int kLoopCopies = 3;
  struct Span {
    float start, size;
  };

  engine::Ref<engine::Component> delegate_;
  std::vector<Span> cells_;
  std::vector<CellRef> free_;
  bool reloadDue_ = false;
  engine::RoutineHandle snapWait_, glide_;
  std::optional<bool> inertiaBeforeSnap_;  ///< set while a snap moves the list
  int _snapCellViewIndex = 0, _snapDataIndex = 0;
};

}  // namespace shell
