#pragma once

#include <vector>

#include "engine/core/component.h"
#include "shell/data/records.h"

namespace engine {
class Image;
class Rect;
class Text;
struct Sprite;
}  // namespace engine

namespace meta {

/// A button of a plain row of items or cars, which chooses its item or sells it.
class ItemBuyButton : public engine::Component {
 public:
  enum class ItemType { wheel, paint, board, car };

  engine::Ref<engine::Image> paintColor;  ///< the swatch or the icon
  engine::Ref<engine::Image> button;      ///< the highlight of the selected one
  engine::Ref<engine::Image> carlock;
  int carNum = 0;
  engine::Ref<engine::Text> needmoney;
  shell::Record<shell::ItemData> data;
  shell::Record<shell::CarData> cdata;
  ItemType type = ItemType::wheel;
  bool watchAdOption = true;  ///< offers a video beside the price

  void LoadData(shell::Record<shell::ItemData> item);
  void LoadData(shell::Record<shell::CarData> car, int currentCarNumber);
  void SetLock();
  void SetUnLock();

  void OnClick();
  void ShowWatchAdOptionDialog();
  void ChangeData();
  void BuyYes();
  void UnlockItemSuccess();
  void GoShop();
  void setSelect();
  void setUnSelect();

 private:
  void OnFirstFrame() override;
  void BecomeSelected();
  void OfferItem();
};

/// Lays out a row of ItemBuyButtons.
class ItemListCtrl : public engine::Component {
 public:
  engine::Ref<engine::Rect> plane;  ///< the row's parent
  engine::Ref<engine::Object> copyobj;
  std::vector<engine::Ref<engine::Object>> list;
  float startcount = 65;  ///< x of the first button
  float addCount = 90;    ///< from one button to the next

  void CreatList(const shell::Records<shell::ItemData>& items);
  void CreatList(const shell::Records<shell::CarData>& cars, int currentCarNumber);

 private:
  void OnFirstFrame() override { copyobj->SetActive(false); }
  void Clear();
  engine::Ref<ItemBuyButton> AddButton();
};

/// The places and the digits of a number that is drawn in pictures.
struct intImageItem {
  std::vector<engine::Ref<engine::Image>> placeImage;
  std::vector<std::shared_ptr<engine::Sprite>> nums;
};

}  // namespace meta
