/*
 * Switches on the vehicle part named by `kit` and connects what that part needs: the plough to its
 * toggle, the cage to the message that the dinosaur has eaten.
 */
#include "gameplay/missions/kit_switch.h"

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "gameplay/actors/dinosaur_car_contral.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/missions/plough.h"
#include "shell/messages/notification_center.h"

namespace gameplay {

COMPONENT(KitSwitch, engine::Component, FIELDS(kit));

void KitSwitch::Fit(const engine::Ref<engine::Object>& vehicle) {
  // With no kit the vehicle stays as it is, "Cargo" included.
  if (kit.empty()) return;
  const auto fitted = vehicle->Descendant(kit);
  fitted->SetActive(true);
  // Returns early, so a plough leaves "Cargo" showing, while the other kits hide it.
  if (kit == "Plough") return ConnectPlough(*fitted);
  vehicle->Descendant("Cargo")->SetActive(false);
  if (kit == "Cage") CloseCageOnceBoarded(vehicle);
}

void KitSwitch::ConnectPlough(const engine::Object& fitted) {
  const auto plough = fitted.Get<PlantationClearer>();
  CarParkGameRule::single()->plougToggle->onChanged.Listen(
      &*plough, [plough](bool lowered) { plough->ToggleClearer(lowered); });
}

void KitSwitch::CloseCageOnceBoarded(const engine::Ref<engine::Object>& vehicle) {
  // EatEventComplete seats the dinosaur on this same message. The component is looked up now and
  // kept by the callback.
  shell::Hub()->Listen(this, "eatFoodComplete", [cage = vehicle->Get<DinosaurCarContral>()] {
    cage->closeLadder();
    cage->closeDoor();
    cage->hidePlayerFood();
  });
}

}  // namespace gameplay
