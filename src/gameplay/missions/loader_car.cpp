/*
 * Spawns the player's chosen vehicle at this node's place and registers it as the level's vehicle.
 * MissionStart couples a trailer, fits the kit, hides the markers, hands the vehicle to
 * CarParkGameRule and may seat a dinosaur. It completes within the same call, so nodes that read
 * the rule's userCar must come after it.
 */
#include "gameplay/missions/loader_car.h"

#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/actors/dinosaur_car_contral.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/missions/kit_switch.h"
#include "gameplay/vehicle/car_machine_ctrl.h"
#include "shell/data/progress.h"

namespace gameplay {

COMPONENT(LoaderCar, MissionNode, FIELDS(isLoadDinosaur, startDinosaurOnBus, dire));

// The path is fixed at creation, for example "Bus/car3"; a later change of nowcar does not affect
// this node.
void LoaderCar::OnCreated() { carObj = "Bus/" + shell::Player()->nowcar; }

void LoaderCar::GetExData() {
  MissionNode::GetExData();
  RegisterValue(isLoadDinosaur, "isLoadDinosaur");
  RegisterValue(startDinosaurOnBus, "startDinosaurOnBus");
}

void LoaderCar::MissionStart() {
  MissionNode::MissionStart();
  car = engine::Spawn(carObj, {.position = object->Position(), .rotation = object->Rotation()});
  const auto cockpit = car->Get<CarMachineCtrl>();
  // When a dinosaur is to be loaded, the cockpit stays off until AnimatonChangeLoader enables it.
  cockpit->SetEnabled(!isLoadDinosaur);
  // The trailer is optional. Its joint is tied to the body of the vehicle just spawned.
  if (cockpit->carTrailer)
    cockpit->carTrailer->Get<engine::CharacterJoint>()->Connect(car->Get<engine::RigidBody>());
  if (const auto kits = Get<KitSwitch>()) kits->Fit(car);
  HideMarkers();

  const auto rule = CarParkGameRule::single();
  rule->userCar = car->Get<engine::CarController>();
  rule->userCar->canControl = true;
  rule->overKAvoCamera();
  car->Get<DinosaurCarContral>()->initCar(isLoadDinosaur);
  rule->initcar(isLoadDinosaur);
  if (startDinosaurOnBus) SeatDinosaur();
  MissionComplete();
}

// Turns off the meshes alone, so the markers keep their place in the scene. `dire` may be empty,
// and a marker without a mesh is skipped.
void LoaderCar::HideMarkers() const {
  for (const engine::Ref<engine::Object>& marker : {engine::Ref(object), dire}) {
    if (const auto mesh = marker ? marker->Get<engine::MeshRenderer>() : nullptr) mesh->SetEnabled(false);
  }
}

void LoaderCar::SeatDinosaur() const {
  const auto seat = car->Get<DinosaurCarContral>()->DinosaurPosition;
  // The draw gives 0 to 7, so templates "Dinosaur0" to "Dinosaur7" must exist. Unlike
  // DinosaurLoader, this does not set the rule's dinosaur.
  const auto dinosaur = engine::Spawn(fmt::format("Bus/Dinosaur{}", engine::Random().Int(0, 8)),
                                      {seat, seat->Position(), seat->Rotation()});
  if (const auto collider = dinosaur->Get<engine::Collider>()) collider->SetEnabled(false);
}

}  // namespace gameplay
