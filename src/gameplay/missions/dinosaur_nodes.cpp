/*
 * Runs a feeding mission as a chain of nodes that share the dinosaur and the vehicle through the
 * CarParkGameRule singleton. DinosaurLoader spawns the dinosaur and stores it there, DinosaurFoods
 * chooses a meal by its name, and EatEventComplete moves it to the vehicle's seat. Control and
 * camera then return to the vehicle, and a trigger at the last stop ends the level. The order
 * matters, because later nodes read what earlier ones stored.
 */
#include "gameplay/missions/dinosaur_nodes.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/actors/dinosaur_car_contral.h"
#include "gameplay/camera/smooth_follow.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/level/car_park_ui_ctrl.h"
#include "gameplay/triggers/parking.h"
#include "gameplay/vehicle/car_machine_ctrl.h"
#include "shell/messages/notification_center.h"
#include "shell/scenes/fades.h"
#include "shell/ui/tweens/ui_tween.h"

namespace gameplay {
namespace {

using engine::Object;
using engine::Ref;

// An exclusive bound: the draw gives 0 to 6, so `dinosaurs` needs at least seven entries.
constexpr int kSteeredKinds = 7;

Ref<CarParkGameRule> Rule() { return CarParkGameRule::single(); }

void Follow(const Ref<Object>& target, const std::string& preset) {
  Rule()->followCamera->target = target;
  Rule()->followCamera->ChangeCameraByName(preset, true);
}

// Compares the whole object name, so a dinosaur with any other name, even one of these with a
// suffix, counts as a plant eater.
bool EatsMeat(const Object& dinosaur) {
  return dinosaur.name == "Dinosaur5" || dinosaur.name == "Dinosaur6" || dinosaur.name == "Dinosaur7";
}

}  // namespace

COMPONENT(DinosaurLoader, MissionNode, FIELDS(dinosaurs, position),
          METHODS(initCamera, openDinosaurContral, closeDinosaurContral));
COMPONENT(DinosaurFoods, MissionNode, FIELDS(foods, light, particles),
          METHODS(completeNode, playEatAnimation));
COMPONENT(EatEventComplete, MissionNode, METHODS(eatFoodComplete));
COMPONENT(AnimatonChangeLoader, MissionNode, METHODS(changeToCar));
COMPONENT(DinosaurCarParkNode, MissionNode, FIELDS(stopPoint), METHODS(completeLevel));
COMPONENT(CarParkTrigger, engine::Component, FIELDS(dcp));

void DinosaurLoader::MissionStart() {
  MissionNode::MissionStart();
  dinoNum = engine::Random().Int(0, kSteeredKinds);
  dinosaur = engine::Instantiate(
      dinosaurs.at(dinoNum),
      {.position = position->Position() - engine::kUp * 0.5f, .rotation = position->Rotation()});
  // The marker can go only now that its pose has been read for the spawn.
  position->Destroy();
  openDinosaurContral();
  // Stored before this node completes, since DinosaurFoods and EatEventComplete read it when they
  // start.
  Rule()->dinosaur = dinosaur;
  initCamera();
  MissionComplete();
}

void DinosaurLoader::initCamera() { Follow(dinosaur, "Dinosaur"); }

void DinosaurLoader::openDinosaurContral() { Rule()->uiCtrl->openDinosaurContral(); }

void DinosaurLoader::closeDinosaurContral() { Rule()->uiCtrl->closeDinosaurContral(); }

void DinosaurFoods::MissionStart() {
  MissionNode::MissionStart();
  waiting_ = true;
  light->SetActive(true);
  // Index 2 holds the meat: "Dinosaur6" gets foods[2], while "Dinosaur2" gets foods[0] or
  // foods[1].
  food = foods.at(EatsMeat(*Rule()->dinosaur) ? 2 : engine::Random().Int(0, 2));
  food->SetActive(true);
}

void DinosaurFoods::completeNode() {
  // The first call takes the flag down. Further calls during the 0.3 seconds before completion
  // return here, so the effects play once and the node completes once.
  if (!std::exchange(waiting_, false)) return;
  playEatAnimation();
  CallLater("MissionComplete", 0.3f);
}

void DinosaurFoods::playEatAnimation() {
  shell::UITween::ShowTween("food");
  light->SetActive(false);
  particles->object->SetActive(true);
  particles->playbackSpeed = 3;
  particles->Play();
  engine::Sounds().Play("checkpoint");
  Rule()->dinosaur->Send("Fire", std::string("eat"));
}

void DinosaurFoods::MissionComplete() {
  MissionNode::MissionComplete();
  for (const auto& each : foods) each->SetActive(false);
}

// Listening begins before the node is started, so the message may come too early; the handler
// checks isActive for that reason.
void EatEventComplete::OnFirstFrame() { shell::Hub()->AddObserver(this, "eatFoodComplete"); }

void EatEventComplete::MissionStart() {
  MissionNode::MissionStart();
  usercar = Rule()->userCar->object;
  dinosaur = Rule()->dinosaur;
}

void EatEventComplete::eatFoodComplete() {
  if (!isActive)
    return;  // before its start there is no vehicle to board, and after it the dinosaur is seated
  const auto seat = usercar->Get<DinosaurCarContral>()->DinosaurPosition;
  dinosaur->SetParent(seat);
  dinosaur->SetPose(seat->Position(), seat->Rotation());
  // Left on, the collider would press against the vehicle that now carries the dinosaur.
  dinosaur->Get<engine::Collider>()->SetEnabled(false);
  usercar->Get<FreshCarColliders>()->freshWheelColliders();
  MissionComplete();
}

void AnimatonChangeLoader::MissionStart() {
  MissionNode::MissionStart();
  shell::FadeEffect::DoFade(0.3f, nullptr, "", 0.3f);
  changeToCar();
  MissionComplete();
}

void AnimatonChangeLoader::changeToCar() {
  Rule()->uiCtrl->closeDinosaurContral();
  const Ref<Object> vehicle = Rule()->userCar->object;
  // LoaderCar leaves this component disabled when a dinosaur is to be loaded, so the vehicle
  // cannot be handed back without enabling it.
  vehicle->Get<CarMachineCtrl>()->SetEnabled(true);
  vehicle->Get<FreshCarColliders>()->freshCloseColliders();
  Follow(vehicle, "Cam1");
}

void DinosaurCarParkNode::MissionStart() {
  MissionNode::MissionStart();
  stopPoint->SetActive(true);
}

void DinosaurCarParkNode::completeLevel() {
  // This is a message to the hub's observers; the call after it completes the node itself.
  shell::Hub()->PostNotification(this, "MissionComplete");
  MissionComplete();
}

void CarParkTrigger::OnEntered(engine::Collider& other) {
  if (IsTaggedPlayer(other)) dcp->completeLevel();
}

}  // namespace gameplay
