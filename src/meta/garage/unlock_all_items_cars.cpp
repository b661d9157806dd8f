#include "meta/garage/unlock_all_items_cars.h"

#include "engine/core/core.h"
#include "meta/garage/garage.h"

namespace meta {

COMPONENT(UnlockAllItems_Cars, engine::Component, FIELDS(targetGarage));

void UnlockAllItems_Cars::SetGarage(const engine::Ref<Garage>& garage) { targetGarage = garage; }

}  // namespace meta
