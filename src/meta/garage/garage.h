#pragma once

#include <vector>

#include "services/ads/sdk_component.h"
#include "shell/data/records.h"
#include "shell/messages/notification_center.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shell {
class RecyclingScroller;
}

namespace meta {

class BuyCarControl;
class PaintItemControl;
class UnlockAllItems_Cars;
class UnlockTypePanel;
class WheelItemControl;

/// The garage screen: choosing, buying, upgrading and dressing a car, and setting off in it.
/// It tests no lock itself: the content under the tween "CarLock" covers what a locked car may not do.
class Garage : public services::SDKComponent {
 public:
  using ObjectRef = engine::Ref<engine::Object>;
  static constexpr int kTopUpgrade = 5;

  engine::Ref<UnlockAllItems_Cars> unlockAllCars;  ///< may be left out
  engine::Ref<UnlockTypePanel> unlockPanel;
  int nowCar = 0;
  shell::Records<shell::CarData> cars;
  std::vector<ObjectRef> carShows;                       ///< the models, in the order of `cars`
  ObjectRef busSpace;                                    ///< their parent
  float maxSpeedSlotValue = 60, maxHandlSlotValue = 60;  ///< what fills a bar
  // Two sets of bars, each showing the present value and the one at the top upgrade.
  engine::Ref<engine::Image> speedLevel, speedMaxLevel, handlLevel, handlMaxLevel;
  engine::Ref<engine::Image> speedLevel1, speedMaxLevel1, handlLevel1, handlMaxLevel1;
  engine::Ref<engine::Text> upDateNeedMoney;
  bool isnowPageLock = false;
  ObjectRef animoney;
  engine::Ref<shell::RecyclingScroller> buyCarScroller, paintScroller, wheelScroller;
  engine::Ref<BuyCarControl> CarControl;
  engine::Ref<PaintItemControl> paintItemControl;
  engine::Ref<WheelItemControl> wheelControl;
  /// Held for the content.
  ObjectRef fruitbar, ccamera, rightButton, leftButton, paints, wheels, borads, carshowlist, daily;

  /// The number in a car's `toshow`: 3 for "car3", and 0 without one.
  static int ModelNumberOf(const shell::CarData& car);

  const shell::Record<shell::CarData>& GetNowCar() const { return cars.at(nowCar); }
  void FreashPage();
  void FreshUnlockAllItem();

  void Play();
  void OnBack();
  void GoShop();

  // The tabs.
  void carsClick();
  void PaintClick();
  void WheelClick();
  void UpagradeClick();

  void OnLeft() { BuyCarDragEnd(std::max(nowCar - 1, 0)); }
  void OnRight() { BuyCarDragEnd(std::min(nowCar + 1, static_cast<int>(cars.size()) - 1)); }
  int JumpToNowCar() { return JumpToCar(nowCar); }
  /// Gives the index, wrapped into the list.
  int JumpToCar(int index);
  void BuyCarDragEnd(int index);
  void PaintDragEnd(int index);
  void WheelDragEnd(int index);

  // Messages from the item cells.
  void ChangeColor(const shell::Notification& note);
  void ChangeWheel(const shell::Notification& note);
  void ChangeBoard();
  void ChangeCar(const shell::Notification& note);

  void BuyCar() { BuyCarYes(); }
  void BuyCarYes();
  void BuyVehicleSuccess();
  void OnClickUpdate() { UpgradeYes(); }
  void UpgradeYes();
  void UpgradeVehicleSuccess();

  void GainCount(int count);
  void hideAnimoney();
  void OnAdNoAvailable();

 private:
  void OnFirstFrame() override;
  void MakeModels();
  /// Withdraws the offer of a locked paint or wheel, and takes it off the model.
  void EndPreview();
  void ShowLock(bool locked);
  void ShowBars(const shell::CarData& car);
};

}  // namespace meta
