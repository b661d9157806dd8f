#pragma once

#include "engine/ui/controls/dpad.h"
#include "meta/economy/refill_dialog.h"
#include "meta/economy/refill_timer.h"

namespace meta {

/// The free drive's fuel: burnt under throttle, and refilled by the wall clock outside the driving scene.
class OilAdder : public services::SDKComponent {
 public:
  float remainAddoilTime = 0;  ///< seconds until the tank is full
  bool postOnBuyOil = true;    ///< the next tick on an empty tank offers a refill
  bool decreaseOil = false;    ///< the throttle is in use
  float waitTimeToCheckDecreaseOil = 1;

  static engine::Ref<OilAdder> GetSington();
  static float OilPesent();
  static bool OilIsFull();
  static bool CanAddOil();
  static bool CanUpdateOil() { return CanAddOil() && !OilIsFull(); }
  static void AddPlayerLife(float units);
  /// A reward, which counts in the driving scene too.
  static void WatchADsdPlayerLife(float units);
  void DecreasePLayerLife(float units);
  void DelayPost();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  engine::Routine Burn();

  RefillTimer timer_{"fristStart_Oil", "lastRemainTime_Oil"};
  float oneLifeWaitTime = 0;
};

/// The fuel gauge, shown in free drive only. It answers "OnBuyOil" with the refuel dialog.
class OiShowlPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> pesentText, remainText;
  engine::Ref<engine::Image> pesentImage;
  engine::Ref<engine::Object> clickBtn;

  void FreshData();
  void OnBuyOil();

 private:
  void OnFirstFrame() override;
  void OnFrame() override { FreshData(); }
};

/// The refuel dialog.
class OilAddCanvas1 : public RefillDialog {
 public:
  float watchAdAwardPesent = 50;
  engine::Ref<engine::Text> watchAdAwardPesentText;
  engine::Ref<engine::Object> garageButton;

  void CheckBuyState() override;
  void OnClose() override;
  static void OnGarage();

 private:
  void OnFirstFrame() override;
  bool IsFull() const override { return OilAdder::OilIsFull(); }
  float SecondsLeft() const override { return OilAdder::GetSington()->remainAddoilTime; }
  void Refill() override { OilAdder::WatchADsdPlayerLife(watchAdAwardPesent); }
};

/// In free drive, tells the fuel timer when the throttle is down, and cuts it while the tank is empty.
class OilUseCheck : public engine::Component {
 public:
  std::string oilAxis = "Vertical";
  bool isUserOil = false;

  void CheckUse();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;
  engine::Ref<engine::DPadAxis> FindThrottle() const;

  engine::Ref<engine::DPadAxis> throttle_;
};

}  // namespace meta
