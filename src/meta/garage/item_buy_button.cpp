/*
 * Drives rows of shop buttons: ItemListCtrl clones a template per record, and each clone shows its
 * record as locked or open. A click moves the highlight through hub messages that the buttons
 * listen to, then either announces the choice on the hub or opens an offer. The offer dialogs get
 * method names as text and the button's object to answer to, so a purchase comes back through
 * BuyYes or UnlockItemSuccess. Which record a button holds, data or cdata, depends on its type,
 * which must fit before LoadData is called.
 */
#include "meta/garage/item_buy_button.h"

#include "engine/core/core.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "meta/economy/purchases.h"
#include "meta/economy/watch_ad_to_unlock_item.h"
#include "meta/garage/garage.h"
#include "meta/menus/icons.h"
#include "meta/menus/panel_stack.h"
#include "shell/audio/sound_setting.h"
#include "shell/ui/tweens/ui_tween.h"

namespace meta {

using shell::Hub;

ENUM(ItemBuyButton::ItemType, wheel, paint, board, car);
COMPONENT(ItemBuyButton, engine::Component,
          FIELDS(paintColor, button, carlock, carNum, needmoney, type, watchAdOption),
          METHODS(OnClick, ShowWatchAdOptionDialog, ChangeData, BuyYes, UnlockItemSuccess, GoShop, setSelect,
                  setUnSelect));
COMPONENT(ItemListCtrl, engine::Component, FIELDS(plane, copyobj, list, startcount, addCount));
RECORD(intImageItem, FIELDS(placeImage, nums));

namespace {

struct Wording {
  const char* message;
  const char* unlockQuestion = "";
  const char* buyQuestion = "";
};

// The enum value is the index into the table, so the rows must stay in the order wheel, paint,
// board, car. The car row leaves its questions empty because OnClick makes no offer for cars.
const Wording& WordingOf(ItemBuyButton::ItemType type) {
  static constexpr Wording kByType[] = {
      {"ChangeWheel", "Do you wanna unlock this tyre?", "Do you wanna buy this tyre?"},
      {"ChangeColor", "Do you wanna unlock this paint?", "Do you wanna buy this paint?"},
      {"ChangeBoard", "Do you wanna unlock this side rails?", "Do you wanna buy this side rails?"},
      {"ChangeCar"},
  };
  return kByType[static_cast<int>(type)];
}

}  // namespace

void ItemBuyButton::OnFirstFrame() {
  setUnSelect();
  Hub()->AddObserver(this, "setSelect");
  Hub()->AddObserver(this, "setUnSelect");
}

void ItemBuyButton::LoadData(shell::Record<shell::ItemData> item) {
  data = std::move(item);
  data->isunlcok ? SetUnLock() : SetLock();
}

void ItemBuyButton::LoadData(shell::Record<shell::CarData> car, int currentCarNumber) {
  cdata = std::move(car);
  carNum = Garage::ModelNumberOf(*cdata);
  // Only the car that is in use takes the highlight while the row is being built.
  if (carNum == currentCarNumber) BecomeSelected();
  cdata->isunlcok ? SetUnLock() : SetLock();
}

void ItemBuyButton::SetUnLock() {
  if (type == ItemType::car) ShowIcon(*paintColor, cdata->toshow);
  if (type == ItemType::wheel) ShowIcon(*paintColor, data->icon);
  if (type == ItemType::board) ShowIcon(*paintColor, "Installed");
  // Paint shows its own colour as a swatch. The others go back to white, which also takes off the
  // grey tint that SetLock gives a car.
  paintColor->color = type == ItemType::paint ? data->paintcolor.Get() : engine::kWhite;
  carlock->object->SetActive(false);
}

void ItemBuyButton::SetLock() {
  switch (type) {
    case ItemType::car:
      ShowIcon(*paintColor, cdata->toshow);
      paintColor->color = kLockedTint;
      break;
    case ItemType::paint: paintColor->color = data->paintcolor; break;
    case ItemType::wheel: ShowIcon(*paintColor, data->icon); break;
    case ItemType::board: paintColor->SetNativeSize(); break;
  }
  needmoney->text = engine::ToText((type == ItemType::car ? cdata->money : data->money).Get());
  carlock->object->SetActive(true);
}

void ItemBuyButton::OnClick() {
  shell::SoundSetting::PlaySound("Menu_Click01");
  // The highlight moves even to a locked entry, before it is known whether the click will change
  // anything.
  BecomeSelected();
  if (type != ItemType::car) return data->isunlcok ? ChangeData() : OfferItem();
  // A locked car is not announced on the hub; the CarLock tween is shown instead, and choosing an
  // owned car hides it again.
  if (!cdata->isunlcok) return shell::UITween::ShowTween("CarLock");
  ChangeData();
  shell::UITween::HideTween("CarLock");
}

void ItemBuyButton::BecomeSelected() {
  // This button listens for setUnSelect too, so its own highlight is cleared with the rest.
  // Setting it 0.05 later lets it come on after that clearing.
  Hub()->PostNotification(this, "setUnSelect");
  CallLater("setSelect", 0.05f);
}

void ItemBuyButton::OfferItem() {
  if (watchAdOption) return ShowWatchAdOptionDialog();
  shell::InfoWindowsCtrl::AddInfo(object, WordingOf(type).buyQuestion, "BuyYes", false);
}

void ItemBuyButton::ShowWatchAdOptionDialog() {
  WatchAdToUnlockItem::AddInfo(object, WordingOf(type).unlockQuestion, engine::ToText(data->money.Get()),
                               "BuyYes", "UnlockItemSuccess", false);
}

// Choosing an owned item and buying a new one both end here, so listeners get the same message,
// such as ChangeWheel for a tyre.
void ItemBuyButton::ChangeData() { Hub()->PostNotification(this, WordingOf(type).message); }

void ItemBuyButton::BuyYes() {
  if (shell::SpendCoins(data->money)) return UnlockItemSuccess();
  if (watchAdOption) ShowWatchAdOptionDialog();
  OfferShop(object, kTooFewCoinsForItem);
}

// Takes no coins itself: BuyYes comes here only after SpendCoins has succeeded, and the video
// dialog is given this method by name. The record is opened first, then the button redrawn and the
// choice announced.
void ItemBuyButton::UnlockItemSuccess() {
  data->isunlcok = true;
  SetUnLock();
  ChangeData();
  shell::SoundSetting::PlaySound("Buy");
}

void ItemBuyButton::GoShop() { TogglePanel(WidgetName::ShopPanle); }

void ItemBuyButton::setSelect() { button->SetEnabled(true); }

void ItemBuyButton::setUnSelect() { button->SetEnabled(false); }

void ItemListCtrl::CreatList(const shell::Records<shell::ItemData>& items) {
  Clear();
  for (const auto& item : items) AddButton()->LoadData(item);
}

void ItemListCtrl::CreatList(const shell::Records<shell::CarData>& cars, int currentCarNumber) {
  Clear();
  for (const auto& car : cars) AddButton()->LoadData(car, currentCarNumber);
}

void ItemListCtrl::Clear() {
  // The list is emptied before the old buttons go, so AddButton counts from zero again. Entries
  // whose object is already gone are skipped.
  for (const auto& old : std::exchange(list, {})) {
    if (old) old->Destroy();
  }
}

engine::Ref<ItemBuyButton> ItemListCtrl::AddButton() {
  const auto copy = engine::Instantiate(copyobj, {.parent = plane->object});
  copy->SetLocalScale(engine::Vec3(1));
  // The template is switched off by OnFirstFrame, so the copy has to be switched on.
  copy->SetActive(true);
  // The size is read before the copy is added: with the default spacing the buttons stand at x 65,
  // 155 and 245.
  copy->Get<engine::Rect>()->SetAnchoredPosition(
      {startcount + addCount * static_cast<float>(list.size()), 0});
  return list.emplace_back(copy)->Get<ItemBuyButton>();
}

}  // namespace meta
