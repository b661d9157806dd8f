/*
 * Mounts and leaves a vehicle through a screen fade. OnFrame polls the two keys, FadeInto hands
 * the fade a method name, and DoRide or DoUnRide then switches the controller's isCanUse and tells
 * the hub.
 */
#include "gameplay/triggers/ride_triggers.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "gameplay/actors/vehicle_controller.h"
#include "shell/messages/notification_center.h"
#include "shell/scenes/fades.h"

namespace gameplay {

COMPONENT(RideTriger, engine::Component, FIELDS(car, havePeople), METHODS(DoRide, DoUnRide));
COMPONENT(GoUpTriger, RideTriger);

void RideTriger::OnFrame() {
  if (engine::Input().WentDown(engine::Key::V)) FadeInto("DoRide");
  if (engine::Input().WentDown(engine::Key::C)) FadeInto("DoUnRide");
}

void RideTriger::FadeInto(const char* method) {
  // The method travels as text, so a new one must also be added to the METHODS list above.
  shell::FadeEffect::DoFade(1, object, method, 0);
  engine::Sounds().Play("Ride");
}

void RideTriger::DoRide() {
  car->Get<VehicleController>()->isCanUse = true;
  Announce("RideCar");
}

void RideTriger::DoUnRide() {
  if (const auto vehicle = car->Get<VehicleController>()) vehicle->isCanUse = false;
  Announce("UnRideCar");
}

void RideTriger::Announce(const char* message) {
  // Both messages carry this component under the key "RideCar", so a listener to "UnRideCar" reads
  // that key too.
  shell::Hub()->PostNotification(this, message, shell::NotificationCenter::Table{{"RideCar", this}});
}

}  // namespace gameplay
