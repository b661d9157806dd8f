#pragma once

#include "engine/core/component.h"
#include "shell/data/records.h"

namespace meta {

class Garage;

/// Lights the red dots on the garage's tabs and on the daily button while there is something to be had.
class GarageUnlockCheck : public engine::Component {
 public:
  engine::Ref<Garage> targetGarage;
  engine::Ref<engine::Object> paintUnlockAvailable, tyreUnlockAvailable, upgradeAvailable, carUnlockAvailable;
  engine::Ref<engine::Object> dailyRed1;
  engine::Ref<engine::Object> dailyRed2;  ///< may be left out
  float freshInterval = 0.2f;             ///< game seconds
  float freshLeftTime = 0;
  // As they were at the last check.
  int preCoinCount = -1;
  shell::Record<shell::UserData> userData;
  shell::Record<shell::CarData> preCarData;

  void FreshState();
  static bool CheckItemUnlock(const shell::Records<shell::ItemData>& items);
  static bool CheckCarUnlock(const shell::Records<shell::CarData>& cars, int coins);
  static bool CheckUpgrade(const shell::CarData& car);
  void isShowDailyRed();
  static bool isDailyGetAllReward();

 private:
  void OnFrame() override;
};

}  // namespace meta
