/*
 * Ties the unlock-all offer to one garage, whose car list decides whether it shows.
 */
#include "meta/garage/unlock_all_items_cars.h"

#include "engine/core/core.h"
#include "meta/garage/garage.h"

namespace meta {

COMPONENT(UnlockAllItems_Cars, services::AnalyticsEvent,
          FIELDS(unlockTypePanel, unlockSuccessMessages, targetGarage),
          METHODS(UnlockAllSuccess, FreshState, PurchaseRewardEvent));

void UnlockAllItems_Cars::SetGarage(const engine::Ref<Garage>& garage) {
  targetGarage = garage;
  SetDatas(garage->cars);
}

void UnlockAllItems_Cars::UnlockAllSuccess() {
  UnlockAllItems_LimitGood::UnlockAllSuccess();
  // Comes after the base has opened the records, so the page is refreshed with the new state.
  targetGarage->FreashPage();
}

}  // namespace meta
