#pragma once

#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "shell/data/game_data_extensions.h"
#include "shell/data/records.h"
#include "shell/ui/scroll/recycling_scroller.h"

namespace shell {

/// What the cells of every carousel share. Register a cell class with this as its base.
class CarouselCell : public RecyclingScrollerCellView {
 public:
  engine::Ref<engine::Image> view;
  engine::Ref<engine::Object> lockObj;
  int number = 0;  ///< the record's index in the plain list

  virtual void SetLock(bool locked) { lockObj->SetActive(locked); }
  virtual void OnClick() {}
  /// Glides this cell to the centre slot, and reports its record there.
  void OnClick_Jump();
  void JumpOver() { parentRecyclingScroller->OnDragEndIndex(_number); }

 private:
  int _number = 0;  ///< as it was at the tap: the cell may be recycled on the way
};

/// A cell that shows a record. A derived cell draws it in RefreshCellView, after calling the base.
template <IPropertyIsunlcok T>
class ScrollerElementViewBase : public CarouselCell {
 public:
  Record<T> _data;

  void SetData(Record<T> record) {
    _data = std::move(record);
    RefreshCellView();
  }
  void RefreshCellView() override { SetLock(!_data->isunlcok); }
};

/// Any carousel, whatever its records. Register a carousel class with this as its base.
class ScrollerControlBaseDelegate : public engine::Component, public IRecyclingScrollerDelegate {
 public:
  engine::Ref<RecyclingScroller> scroller;
  engine::Ref<RecyclingScrollerCellView> cellViewPrefab;
  float CellViewSize = 113;

  void LoadData();
  /// Takes the records anew and redraws the cells; with `reload` it rebuilds them too.
  virtual void FreshView(bool reload);
  /// Both put a record in the centre slot, report it, and give its index. An unknown key is record 0.
  virtual int JumpToDataKey(const std::string& key) = 0;
  virtual int JumpToDataIndex(int index);
  void JumpTo(int index);

  int GetNumberOfCells(RecyclingScroller&) override {
    return recordCount_.value_or(0) * scroller->dataNumberMuti;
  }
  float GetCellViewSize(RecyclingScroller&, int) override { return CellViewSize; }
  engine::Ref<RecyclingScrollerCellView> GetCellView(RecyclingScroller& list, int dataIndex,
                                                     int cellIndex) override;

 protected:
  void OnFirstFrame() override;

 private:
  /// Gives their number.
  virtual int TakeRecords() = 0;
  virtual int CountTargetList() = 0;
  virtual void Fill(CarouselCell& cell) = 0;

  std::optional<int> recordCount_;  ///< none before the first load
};

/// A carousel of the records that `targetList` gives, in cells of the class `Cell`.
template <class T, class Cell>
class ScrollerControlBase : public ScrollerControlBaseDelegate {
 public:
  virtual Records<T> targetList() = 0;

  int JumpToDataKey(const std::string& key) override {
    return JumpToDataIndex(std::max(GameDataExtensions::GetElementIndex(targetList(), key), 0));
  }

 private:
  int TakeRecords() override { return static_cast<int>((_data = targetList()).size()); }
  int CountTargetList() override { return static_cast<int>(targetList().size()); }
  void Fill(CarouselCell& cell) override { dynamic_cast<Cell&>(cell).SetData(_data.at(cell.number)); }

  Records<T> _data;
};

}  // namespace shell
