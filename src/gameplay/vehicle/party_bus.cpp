/*
 * Dresses a vehicle from the car record that CarName finds. OnCreated applies the record once and
 * then subscribes to three messages, named like the methods that answer them. The full refresh
 * reads the current paint, wheel and level, while the two "Temp" methods show the record's
 * temporary items and leave the record itself unchanged.
 */
#include "gameplay/vehicle/party_bus.h"

#include "engine/content/assets.h"
#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "engine/vehicle/car_controller.h"
#include "shell/data/progress.h"
#include "shell/messages/notification_center.h"

namespace gameplay {

ENUM(PartyBus::CarItemTexType, Texture, Color);
COMPONENT(PartyBus, engine::Component,
          FIELDS(bodyTexType, wheelTexType, body, wheel, CarName, borads, boradHolders, lan, nowConnetBody,
                 bigCameraName, gameOverCameraName, smallCameraName, isDinosaur, skins),
          METHODS(FreashPartyBusSurface, FreashPartyBusSurface_Temp_Wheel, FreashPartyBusSurface_Temp_Color));

namespace {

shell::Record<shell::CarData> FindCar(const std::string& key) {
  return shell::GameDataExtensions::TryGetCustom<shell::CarData>(key);
}

std::shared_ptr<engine::Texture> TextureOf(const shell::Record<shell::ItemData>& item) {
  return engine::TryLoad<engine::Texture>("CarTex/" + item->resouce);
}

}  // namespace

void PartyBus::OnCreated() {
  FreashPartyBusSurface();
  for (const char* message :
       {"FreashPartyBusSurface", "FreashPartyBusSurface_Temp_Wheel", "FreashPartyBusSurface_Temp_Color"}) {
    shell::Hub()->AddObserver(this, message);
  }
}

void PartyBus::FreashPartyBusSurface() {
  if (isDinosaur) {
    // An empty list leaves the material alone. The return below comes before the lookup, so a
    // dinosaur needs no car record.
    if (!skins.empty()) body->texture = skins[engine::Random().Int(0, static_cast<int>(skins.size()))];
    return;
  }
  const auto car = FindCar(CarName);
  if (!car) return;
  body->color = car->nowpaint->paintcolor;
  wheel->texture = TextureOf(car->nowwheel);
  // An object without a controller gets the looks and no upgrades.
  if (const auto controller = Get<engine::CarController>()) {
    const auto upgrades = static_cast<float>(car->nowLevel);
    // Starts from the record's base value each time, so repeated refreshes don't add up: a base of
    // 30 with 2 per level gives 36 at level 3.
    controller->steerAngle = car->handl + car->handlAdd * upgrades;
    controller->maxspeed = car->speed + car->speedAdd * upgrades;
  }
}

void PartyBus::FreashPartyBusSurface_Temp_Wheel() {
  const auto car = FindCar(CarName);
  if (car && !isDinosaur && wheelTexType == CarItemTexType::Texture)
    wheel->texture = TextureOf(car->tempwheel);
}

void PartyBus::FreashPartyBusSurface_Temp_Color() {
  const auto car = FindCar(CarName);
  if (!car || isDinosaur) return;
  // The same paint item can be shown by its colour or by its texture, and bodyTexType picks which
  // one the material takes.
  if (bodyTexType == CarItemTexType::Color) {
    body->color = car->temppaint->paintcolor;
  } else {
    body->texture = TextureOf(car->temppaint);
  }
}

}  // namespace gameplay
