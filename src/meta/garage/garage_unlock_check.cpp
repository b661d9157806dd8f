/*
 * Polls the garage on a game-time countdown and switches marker objects to match what the player
 * could get now. Each refresh reads the current car and the coins afresh and passes them to static
 * checks that keep no state. A ready reward video counts as a way to get things, so a marker can
 * change although no record did.
 */
#include "meta/garage/garage_unlock_check.h"

#include "engine/core/core.h"
#include "meta/economy/daily_bonus.h"
#include "meta/economy/unlock_type_panel.h"
#include "meta/garage/garage.h"
#include "services/ads/sdk_manager.h"
#include "shell/data/progress.h"
#include "shell/ui/state_buttons.h"

namespace meta {

COMPONENT(GarageUnlockCheck, engine::Component,
          FIELDS(targetGarage, paintUnlockAvailable, tyreUnlockAvailable, upgradeAvailable,
                 carUnlockAvailable, dailyRed1, dailyRed2, freshInterval, freshLeftTime, preCoinCount),
          METHODS(FreshState, isShowDailyRed));

namespace {

bool IsVideoReady() { return services::SDKManager::Instance()->IsRewardAdReady(); }

}  // namespace

void GarageUnlockCheck::OnFrame() {
  freshLeftTime -= engine::Time().step;
  if (freshLeftTime <= 0) FreshState();
}

void GarageUnlockCheck::FreshState() {
  // Restarted before the early return, so an empty car list is tried again only after a full
  // interval, and GetNowCar is not called while there are no cars.
  freshLeftTime = freshInterval;
  if (targetGarage->cars.empty()) return;
  userData = shell::Player();
  preCarData = targetGarage->GetNowCar();
  preCoinCount = userData->money;

  // Paint, tyres and upgrades count only for an owned car; the car marker looks through the whole
  // list instead.
  const bool owned = preCarData->isunlcok;
  paintUnlockAvailable->SetActive(owned && CheckItemUnlock(preCarData->paint_list));
  tyreUnlockAvailable->SetActive(owned && CheckItemUnlock(preCarData->wheel_list));
  carUnlockAvailable->SetActive(CheckCarUnlock(targetGarage->cars, preCoinCount));
  upgradeAvailable->SetActive(owned && CheckUpgrade(*preCarData));
  isShowDailyRed();
}

bool GarageUnlockCheck::CheckItemUnlock(const shell::Records<shell::ItemData>& items) {
  return IsVideoReady() && std::ranges::any_of(items, [](const auto& item) { return !item->isunlcok; });
}

bool GarageUnlockCheck::CheckCarUnlock(const shell::Records<shell::CarData>& cars, int coins) {
  return std::ranges::any_of(cars, [coins](const shell::Record<shell::CarData>& car) {
    if (car->isunlcok) return false;
    const UnlockTypePanel::TypeKey ways = car->unlockType.Get();
    // A price equal to the purse is enough: with 500 coins a 500-coin car passes, while one at 501
    // needs the video way.
    return (UnlockTypePanel::CoinUnlockAvailable(ways) && car->money <= coins) ||
           (UnlockTypePanel::WatchUnlockAvailable(ways) && IsVideoReady());
  });
}

bool GarageUnlockCheck::CheckUpgrade(const shell::CarData& car) {
  return car.nowLevel < Garage::kTopUpgrade && IsVideoReady();
}

void GarageUnlockCheck::isShowDailyRed() {
  const bool waiting = !isDailyGetAllReward();
  dailyRed1->SetActive(waiting);
  shell::SetActiveIfSet(dailyRed2, waiting);
}

bool GarageUnlockCheck::isDailyGetAllReward() {
  return DailyBonusControl::HasGotNomalReward() && DailyBonusControl::HasGotAdsReward();
}

}  // namespace meta
