/*
 * Drives the garage screen around one index, nowCar, which selects both the record in cars and the
 * model in carShows. Choosing a car sets nowCar and calls FreashPage, which redraws the lock,
 * prices, bars and model from the record. Item cells report back through hub messages, and the
 * handlers store the choice and post another message to repaint the car. Purchases and upgrades
 * change the record first and then refresh the page. The list must be loaded and the models built
 * before the first refresh.
 */
#include "meta/garage/garage.h"

#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/economy/purchases.h"
#include "meta/economy/unlock_type_panel.h"
#include "meta/economy/watch_ad_to_unlock_item.h"
#include "meta/garage/carousels.h"
#include "meta/garage/garage_pieces.h"
#include "meta/garage/item_buy_button.h"
#include "meta/garage/unlock_all_items_cars.h"
#include "meta/menus/navigation.h"
#include "meta/menus/scene_select.h"
#include "shell/audio/sound_setting.h"
#include "shell/data/mode_info.h"
#include "shell/scenes/loading.h"
#include "shell/ui/tweens/ui_tween.h"

namespace meta {

using shell::Hub;
using shell::Player;
using shell::SoundSetting;
using shell::UITween;

// Several of these methods are reached by their text name, such as "BuyVehicleSuccess" from the
// unlock panel or "JumpToNowCar" and "hideAnimoney" from CallLater. Renaming one means changing
// those strings as well.
COMPONENT(Garage, services::SDKComponent,
          FIELDS(unlockAllCars, unlockPanel, nowCar, carShows, busSpace, maxSpeedSlotValue, maxHandlSlotValue,
                 speedLevel, speedMaxLevel, handlLevel, handlMaxLevel, speedLevel1, speedMaxLevel1,
                 handlLevel1, handlMaxLevel1, upDateNeedMoney, isnowPageLock, animoney, buyCarScroller,
                 paintScroller, wheelScroller, CarControl, paintItemControl, wheelControl, fruitbar, ccamera,
                 rightButton, leftButton, paints, wheels, borads, carshowlist, daily),
          METHODS(FreashPage, FreshUnlockAllItem, Play, OnBack, GoShop, carsClick, PaintClick, WheelClick,
                  UpagradeClick, OnLeft, OnRight, JumpToNowCar, JumpToCar, ChangeColor, ChangeWheel,
                  ChangeBoard, ChangeCar, BuyCar, BuyCarYes, BuyVehicleSuccess, OnClickUpdate, UpgradeYes,
                  UpgradeVehicleSuccess, GainCount, hideAnimoney, OnAdNoAvailable));

namespace {

struct Tab {
  std::string_view banner;  ///< a tween's name
  std::string_view button;  ///< an object's name
};

constexpr Tab kCarsTab{"CarBanner", "CarsButton"};
constexpr Tab kPaintTab{"PaintBanner", "PaintButton"};
constexpr Tab kWheelTab{"WheelBanner", "WheelButton"};
constexpr Tab kUpgradeTab{"UpgradeBanner", "UpgradeButton"};

// Visits all four tabs, so opening one also closes the rest: kPaintTab shows "PaintBanner" and
// hides the other three. Each button must exist under its name and carry a GarageButtonStateCtrl,
// since neither lookup is checked.
void Open(const Tab& chosen) {
  for (const Tab& tab : {kCarsTab, kPaintTab, kWheelTab, kUpgradeTab}) {
    const auto look = engine::FindByName(tab.button)->Get<GarageButtonStateCtrl>();
    if (tab.banner == chosen.banner) {
      UITween::ShowTween(tab.banner);
      look->SetActive();
    } else {
      UITween::HideTween(tab.banner);
      look->SetNoActive();
    }
  }
}

/// The centre slot holds the fourth built cell while a sliver of one more shows, and else the third.
template <class Matches>
void ClickCentreCell(const shell::RecyclingScroller& list, CarItemsView::ItemType type, Matches matches) {
  // Slot 3 is tried before slot 2, and the first match takes the click. With only three cells
  // built, slot 3 is skipped and slot 2 is tested; with no match nothing is clicked.
  for (const std::size_t slot : {3, 2}) {
    if (slot >= list.activeCellViews.size()) continue;
    const auto cell = list.activeCellViews[slot].As<CarItemsView>();
    if (!matches(cell->_data)) continue;
    cell->type = type;
    return cell->OnClick();
  }
}

/// None unless a carousel's cell sent the message.
shell::Record<shell::ItemData> ItemOf(const shell::Notification& note) {
  const auto cell = note.sender.As<CarItemsView>();
  return cell ? cell->_data : nullptr;
}

}  // namespace

void Garage::OnFirstFrame() {
  isnowPageLock = false;
  // The hidden tween and the false flag above must agree, because ShowLock plays the tween only
  // when the flag changes.
  UITween::SetTweenHide("CarLock");
  cars = shell::GameDataExtensions::GetDataList<shell::CarData>();
  // Fills carShows and finds nowCar, both of which FreashPage reads next.
  MakeModels();
  FreashPage();
  carsClick();
  buyCarScroller->DragEndEvent.Listen(this, [this](int index) { BuyCarDragEnd(index); });
  paintScroller->DragEndEvent.Listen(this, [this](int index) { PaintDragEnd(index); });
  wheelScroller->DragEndEvent.Listen(this, [this](int index) { WheelDragEnd(index); });
  for (const char* message : {"ChangeColor", "ChangeWheel", "ChangeCar"}) Hub()->AddObserver(this, message);
  FreshUnlockAllItem();
  CallLater("JumpToNowCar", 0.1f);
}

void Garage::MakeModels() {
  for (int i = 0; i < std::ssize(cars); ++i) {
    carShows.push_back(engine::Spawn("ShowBus/" + cars[i]->toshow, {.parent = busSpace}));
    // If the saved key matches no car, nowCar keeps its earlier value, which is 0 by default.
    if (Player()->nowcar == cars[i]->Key) nowCar = i;
  }
}

void Garage::FreshUnlockAllItem() {
  if (unlockAllCars) unlockAllCars->SetGarage(this);
}

// Redraws everything that depends on the present car. It only reads the record, so callers change
// nowCar, isunlcok or nowLevel before calling it.
void Garage::FreashPage() {
  CarControl->FreshView(false);
  paintItemControl->FreshView(false);
  wheelControl->FreshView(false);
  for (const ObjectRef& model : carShows) model->SetActive(false);
  // The at() call throws when nowCar lies outside the models, as it does with an empty car list.
  carShows.at(nowCar)->SetActive(true);

  const auto& car = GetNowCar();
  ShowLock(!car->isunlcok);
  // The panel gets the car's ways to unlock and its price, and calls BuyVehicleSuccess by name
  // after a success.
  unlockPanel->SetUnlockData(car, {this, "BuyVehicleSuccess"});
  upDateNeedMoney->text = engine::ToText(car->upDateMoney.Get());
  car->nowLevel >= kTopUpgrade ? UITween::HideTween("UpgradeButton") : UITween::ShowTween("UpgradeButton");
  ShowBars(*car);
}

void Garage::ShowLock(bool locked) {
  // The exchange stores the new state and yields the old one, so refreshing the same locked car
  // does not replay the tween.
  if (std::exchange(isnowPageLock, locked) != locked)
    locked ? UITween::ShowTween("CarLock") : UITween::HideTween("CarLock");
  // Sent on every refresh of a locked car, not just when the lock changes.
  if (locked) Hub()->PostNotification(this, "ResetCamera");
}

// A bar's fill is the base value plus the gain per level, divided by the slot maximum. With speed
// 30, speedAdd 3 and a maximum of 60, level 2 gives (30 + 6) / 60 = 0.6, and the top level 5 gives
// 0.75. The slot maximums must not be zero.
void Garage::ShowBars(const shell::CarData& car) {
  const auto speedAt = [&](int level) {
    return (car.speed + car.speedAdd * static_cast<float>(level)) / maxSpeedSlotValue;
  };
  const auto handlingAt = [&](int level) {
    return (car.handl + car.handlAdd * static_cast<float>(level)) / maxHandlSlotValue;
  };
  speedLevel->fillAmount = speedLevel1->fillAmount = speedAt(car.nowLevel);
  speedMaxLevel->fillAmount = speedMaxLevel1->fillAmount = speedAt(kTopUpgrade);
  handlLevel->fillAmount = handlLevel1->fillAmount = handlingAt(car.nowLevel);
  handlMaxLevel->fillAmount = handlMaxLevel1->fillAmount = handlingAt(kTopUpgrade);
}

void Garage::carsClick() {
  EndPreview();
  Open(kCarsTab);
}

void Garage::PaintClick() {
  // Centres the paint the car wears, so the tab opens on the present choice and not on an earlier
  // preview.
  paintItemControl->JumpToDataKey(GetNowCar()->nowpaint->Key);
  Open(kPaintTab);
}

void Garage::WheelClick() {
  wheelControl->JumpToDataKey(GetNowCar()->nowwheel->Key);
  Open(kWheelTab);
}

void Garage::UpagradeClick() {
  EndPreview();
  Open(kUpgradeTab);
}

void Garage::EndPreview() {
  WatchAdToUnlockItem::destroy();
  // This message, unlike the "_Temp" ones, is the one posted for owned items, so the model returns
  // to nowpaint and nowwheel.
  Hub()->PostNotification(this, "FreashPartyBusSurface");
}

int Garage::JumpToCar(int index) { return CarControl->JumpToDataIndex(index); }

void Garage::BuyCarDragEnd(int index) {
  // Must change before the refreshes, because the paint and wheel carousels take their lists from
  // GetNowCar().
  nowCar = index;
  FreashPage();
  paintItemControl->FreshView(true);
  wheelControl->FreshView(true);
}

void Garage::PaintDragEnd(int index) {
  const auto paint = GetNowCar()->paint_list[index];
  // Finds the cell by the paint's resouce and clicks it, so a drag acts like a tap: the cell opens
  // or withdraws the offer and posts its message, which comes back to ChangeColor.
  ClickCentreCell(*paintScroller, CarItemsView::ItemType::paint,
                  [&](const auto& item) { return item->resouce == paint->resouce; });
  FreashPage();
}

void Garage::WheelDragEnd(int index) {
  const auto wheel = GetNowCar()->wheel_list[index];
  // Wheels are matched by the record itself, where paints are matched by resouce.
  ClickCentreCell(*wheelScroller, CarItemsView::ItemType::wheel,
                  [&](const auto& item) { return item == wheel; });
  FreashPage();
}

// An owned paint becomes nowpaint, while a locked one goes to temppaint only, so a preview never
// replaces the paint the car wears. A message from any sender but an item cell is ignored.
void Garage::ChangeColor(const shell::Notification& note) {
  const auto paint = ItemOf(note);
  if (!paint) return;
  (paint->isunlcok ? GetNowCar()->nowpaint : GetNowCar()->temppaint) = paint;
  Hub()->PostNotification(this,
                          paint->isunlcok ? "FreashPartyBusSurface" : "FreashPartyBusSurface_Temp_Color");
  SoundSetting::PlaySound("Paint");
}

void Garage::ChangeWheel(const shell::Notification& note) {
  const auto wheel = ItemOf(note);
  if (!wheel) return;
  (wheel->isunlcok ? GetNowCar()->nowwheel : GetNowCar()->tempwheel) = wheel;
  Hub()->PostNotification(this,
                          wheel->isunlcok ? "FreashPartyBusSurface" : "FreashPartyBusSurface_Temp_Wheel");
  SoundSetting::PlaySound("WheelUpdate");
}

void Garage::ChangeBoard() {
  Hub()->PostNotification(this, "FreashPartyBusSurface");
  SoundSetting::PlaySound("WheelUpdate");
}

void Garage::ChangeCar(const shell::Notification& note) {
  // Model numbers start at 1, so "car3" selects index 2. This relies on cars being ordered by
  // model number. A name without a number gives 0, hence -1, and throws below.
  const int index = ModelNumberOf(*note.sender.As<ItemBuyButton>()->cdata) - 1;
  if (index < 0 || index >= std::ssize(cars)) throw std::out_of_range("the garage has no such model");
  BuyCarDragEnd(index);
}

int Garage::ModelNumberOf(const shell::CarData& car) {
  constexpr std::string_view kPrefix = "car";
  const std::string_view model = car.toshow;
  // The first three characters are skipped without being compared to the prefix. The min keeps
  // substr from throwing on a shorter name, which then parses as empty and gives 0.
  return engine::ParseInt(model.substr(std::min(kPrefix.size(), model.size()))).value_or(0);
}

void Garage::BuyCarYes() {
  // The coin route joins the unlock panel's route here, as both finish in BuyVehicleSuccess.
  if (PayOrOfferShop(GetNowCar()->money, object)) BuyVehicleSuccess();
}

void Garage::BuyVehicleSuccess() {
  // Set ahead of FreashPage, which reads it to lift the lock.
  GetNowCar()->isunlcok = true;
  FreashPage();
  SoundSetting::PlaySound("Buy");
  FreshUnlockAllItem();
}

void Garage::UpgradeYes() {
  // Tested before paying, so a car at level 5 costs no coins.
  if (GetNowCar()->nowLevel >= kTopUpgrade) return;
  if (PayOrOfferShop(GetNowCar()->upDateMoney, object)) UpgradeVehicleSuccess();
}

void Garage::UpgradeVehicleSuccess() {
  // Tested again because this method can also be called by name, without passing through
  // UpgradeYes. Level 4 rises to 5, and a further call does nothing.
  if (GetNowCar()->nowLevel >= kTopUpgrade) return;
  ++GetNowCar()->nowLevel;
  FreashPage();
  SoundSetting::PlaySound("upgrade");
}

void Garage::Play() {
  // Stored for both branches, and read by MakeModels to pick the car the next time the garage
  // opens.
  Player()->nowcar = GetNowCar()->Key;
  if (shell::ModeInfo::GetSington()->IsInFreeMode()) {
    LeaveLockedMap();
    shell::Loading::LoadScene("ingame");
  } else {
    PopTopPanel();
    LevelAndScenePanelControl::instance()->Show();
  }
}

void Garage::OnBack() { PopPanelOrLeave(); }

void Garage::GoShop() { TogglePanel(WidgetName::ShopPanle); }

void Garage::GainCount(int count) {
  animoney->SetActive(true);
  UITween::ShowTween("animoney");
  shell::AddCoins(count);
  SoundSetting::PlaySound("Buy");
  // The coins are already added by now; the delay only keeps the animation on screen for 1.3
  // seconds.
  CallLater("hideAnimoney", 1.3f);
}

void Garage::hideAnimoney() {
  UITween::HideTween("animoney");
  animoney->SetActive(false);
}

void Garage::OnAdNoAvailable() {
  shell::InfoWindowsCtrl::AddInfo(object, WatchAdToUnlockItem::noAdsAvailable, "", true);
}

}  // namespace meta
