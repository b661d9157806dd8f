/*
 * Fills the cells of the car, paint and wheel carousels and sells locked paints and wheels. A tap
 * on an item cell opens or withdraws the offer dialog and then posts the cell's message, which the
 * garage uses to dress the car. The dialog answers by name with BuyYes or UnlockSuccess, and both
 * routes end in UnlockSuccess. The paint and wheel lists are read from the garage's present car,
 * so they change along with it.
 */
#include "meta/garage/carousels.h"

#include "engine/core/core.h"
#include "meta/economy/purchases.h"
#include "meta/economy/watch_ad_to_unlock_item.h"
#include "meta/garage/garage.h"
#include "meta/menus/icons.h"
#include "meta/menus/panel_stack.h"
#include "shell/audio/sound_setting.h"
#include "shell/ui/tweens/ui_tween.h"

namespace meta {

COMPONENT(BuyCarItemView, shell::CarouselCell);
ENUM(CarItemsView::ItemType, wheel, paint);
COMPONENT(CarItemsView, shell::CarouselCell, FIELDS(type, unlockMessage, changeDataMessage),
          METHODS(BuyYes, UnlockSuccess, GoShop, ChangeData));
COMPONENT(BuyCarControl, shell::ScrollerControlBaseDelegate, FIELDS(garage));
COMPONENT(CarItemsControlBase, shell::ScrollerControlBaseDelegate, FIELDS(garage));
COMPONENT(PaintItemControl, CarItemsControlBase);
COMPONENT(WheelItemControl, CarItemsControlBase);

void BuyCarItemView::RefreshCellView() {
  ScrollerElementViewBase::RefreshCellView();
  ShowIcon(*view, _data->Key);
}

void CarItemsView::RefreshCellView() {
  ScrollerElementViewBase::RefreshCellView();
  if (type == ItemType::paint) {
    view->color = _data->paintcolor;
  } else {
    ShowIcon(*view, _data->icon);
  }
}

void CarItemsView::OnClick() {
  if (_data->isunlcok) {
    // An owned item needs no offer, so one left open by a locked cell is withdrawn.
    WatchAdToUnlockItem::destroy();
    shell::UITween::HideTween("colorLockClick");
  } else {
    WatchAdToUnlockItem::AddInfo(object, unlockMessage, engine::ToText(_data->money.Get()), "BuyYes",
                                 "UnlockSuccess", false);
    shell::UITween::ShowTween("colorLockClick");
  }
  // Posted for locked items too, which lets the garage preview them on the car.
  ChangeData();
}

void CarItemsView::BuyYes() {
  // UnlockSuccess follows only when PayOrOfferShop returns true; the video route calls it
  // directly, without a payment.
  if (PayOrOfferShop(_data->money, object, kTooFewCoinsForItem, "OnClick")) UnlockSuccess();
}

void CarItemsView::UnlockSuccess() {
  // Has to be set before ChangeData, because the garage reads this flag to choose between wearing
  // the item and previewing it.
  _data->isunlcok = true;
  SetLock(false);
  ChangeData();
  shell::SoundSetting::PlaySound("Buy");
}

void CarItemsView::GoShop() { WidgetManager::Instance()->Push({.id = WidgetName::ShopPanle}); }

void CarItemsView::ChangeData() {
  if (!changeDataMessage.empty()) shell::Hub()->PostNotification(this, changeDataMessage);
}

shell::Records<shell::CarData> BuyCarControl::targetList() { return garage->cars; }

shell::Records<shell::ItemData> PaintItemControl::targetList() { return garage->GetNowCar()->paint_list; }

shell::Records<shell::ItemData> WheelItemControl::targetList() { return garage->GetNowCar()->wheel_list; }

}  // namespace meta
