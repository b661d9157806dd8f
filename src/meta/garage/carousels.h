#pragma once

#include "shell/ui/scroll/carousel.h"

namespace meta {

class Garage;

/// A car's cell. A tap brings it to the centre, which makes it the garage's car.
class BuyCarItemView : public shell::ScrollerElementViewBase<shell::CarData> {
 public:
  void RefreshCellView() override;
  void OnClick() override { OnClick_Jump(); }
};

/// A paint's or a wheel's cell, which tells the garage of a choice and sells its item.
class CarItemsView : public shell::ScrollerElementViewBase<shell::ItemData> {
 public:
  enum class ItemType { wheel, paint };

  ItemType type = ItemType::wheel;
  std::string unlockMessage = "Do you wanna unlock this paint?";
  std::string changeDataMessage = "ChangeColor";  ///< empty posts nothing

  void RefreshCellView() override;
  void OnClick() override;
  void BuyYes();
  void UnlockSuccess();
  void GoShop();
  void ChangeData();
};

/// The carousel of all cars.
class BuyCarControl : public shell::ScrollerControlBase<shell::CarData, BuyCarItemView> {
 public:
  engine::Ref<Garage> garage;

  shell::Records<shell::CarData> targetList() override;
};

/// A carousel of things to put on the garage's present car.
class CarItemsControlBase : public shell::ScrollerControlBase<shell::ItemData, CarItemsView> {
 public:
  engine::Ref<Garage> garage;
};

/// The carousel of paints.
class PaintItemControl : public CarItemsControlBase {
 public:
  shell::Records<shell::ItemData> targetList() override;
};

/// The carousel of wheels.
class WheelItemControl : public CarItemsControlBase {
 public:
  shell::Records<shell::ItemData> targetList() override;
};

}  // namespace meta
