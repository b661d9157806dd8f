/*
 * Turns collider entries around the dinosaur into gate tweens, feeding steps and falling trees.
 * The handlers sort out the collider by layer, name or tag before acting. For a tree,
 * DinosaurTrigger frees its body and starts TreeControl, which then runs on timers: fade at once,
 * new layer after two seconds, removal after fifteen. The tree's istruck flag ties the two
 * together and keeps a second touch from starting it all again.
 */
#include "gameplay/triggers/dinosaur_triggers.h"

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/actors/dinosaur.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/level/car_park_ui_ctrl.h"
#include "gameplay/missions/dinosaur_nodes.h"
#include "gameplay/triggers/parking.h"
#include "shell/audio/sound_setting.h"
#include "shell/scenes/fades.h"
#include "shell/ui/tweens/ui_tween.h"

namespace gameplay {
namespace {

using engine::Collider;

constexpr int kDinosaurLayer = 20;
constexpr int kFallenLayer = 21;
constexpr float kTreeFadeSeconds = 15;

bool IsDinosaur(const Collider& collider) { return collider.object->Layer() == kDinosaurLayer; }
bool OpensGates(const Collider& collider) { return IsParkCube(collider) || IsTaggedPlayer(collider); }

}  // namespace

COMPONENT(DinosaurDoorTrigger, engine::Component, FIELDS(doorNum));
COMPONENT(DinosaurMeatTrigger, engine::Component);
COMPONENT(FoodTrigger, engine::Component, FIELDS(dinosaurFoods));
COMPONENT(RotateMeat, engine::Component,
          FIELDS(degreesPerSecond, totalRotation, isAddDegrees, addDegree, rotationDegreesPerSecond,
                 rotationDegreesAmount),
          METHODS(SwingOpen));
COMPONENT(TreeControl, engine::Component, FIELDS(istruck, material, destroyTime, color),
          METHODS(destroyTree, addMaterial, changeLayer, destroy));
COMPONENT(DinosaurTrigger, engine::Component, FIELDS(triggerLayer, clip));

void DinosaurDoorTrigger::OnEntered(Collider& other) {
  if (!OpensGates(other)) return;
  // The tween is found by its text key, so doorNum 3 gives "door3". OnLeft has to build the same
  // key to close the gate that was opened here.
  shell::UITween::ShowTween(fmt::format("door{}", doorNum));
  engine::LogInfo("开门");
  engine::Sounds().Play("opendoor");
}

void DinosaurDoorTrigger::OnLeft(Collider& other) {
  if (!OpensGates(other)) return;
  shell::UITween::HideTween(fmt::format("door{}", doorNum));
  engine::Sounds().Play("opendoor");
  engine::LogInfo("关门");
}

void DinosaurMeatTrigger::OnEntered(Collider& other) {
  // Trigger colliders on the dinosaur's layer are passed over, so only a solid one starts the
  // hand-over.
  if (!IsDinosaur(other) || other.trigger) return;
  shell::FadeEffect::DoFade(0.6f, nullptr, "", 0.6f);
  const auto dinosaur = other.Get<DinosaursContral>();
  dinosaur->eatFoodState = true;
  CarParkGameRule::single()->uiCtrl->closeDinosaurContral();
  // The remaining motion and both damped values go to zero before the AI is enabled below, so it
  // takes over from a standstill.
  dinosaur->setZero();
  dinosaur->Damp("direction", 0);
  dinosaur->Damp("speed", 0);
  other.Get<DinosaurAI>()->SetEnabled(true);
  // Hiding the parent hides this trigger too, so it comes last, after the hand-over is complete.
  object->Parent()->SetActive(false);
}

void FoodTrigger::OnEntered(Collider& other) {
  if (IsDinosaur(other)) dinosaurFoods->completeNode();
}

void RotateMeat::SwingOpen() {
  // The step makes the turn independent of frame rate: 60 degrees per second over 0.02 s is 1.2
  // degrees. The angles are then written whole, which holds x and z at zero.
  const float turn = engine::Time().step * degreesPerSecond;
  object->SetAngles({0, object->Angles().y + turn, 0});
  totalRotation += turn;
  // Added once per call and not scaled by the step: with the defaults, 60 calls take the speed
  // from 60 to 180.
  if (isAddDegrees) degreesPerSecond += addDegree;
}

void TreeControl::destroyTree() {
  // Removal waits exactly as long as the fade in addMaterial lasts, so the tree is gone when it
  // reaches zero alpha. The methods are named by strings, which must match the METHODS list above.
  CallLater("destroy", kTreeFadeSeconds);
  engine::LogInfo("{}", object->Layer());
  CallLater("changeLayer", 2);
  addMaterial();
}

void TreeControl::addMaterial() {
  const auto renderer = Get<engine::MeshRenderer>();
  // The replacement goes in before OwnMaterial is asked for, so colour and fade belong to the new
  // material. The colour is stored before the tween starts to change it.
  renderer->material = material;
  engine::Material& own = *renderer->OwnMaterial();
  color = own.color;
  tween::Field(renderer, own.color, color.WithAlpha(0), kTreeFadeSeconds);
}

void TreeControl::changeLayer() { object->SetLayer(kFallenLayer); }

void DinosaurTrigger::OnEntered(Collider& other) {
  const auto tree = other.Get<TreeControl>();
  // The null test must come first, as the other two read the tree. The mask is compared for
  // equality, not overlap, so a triggerLayer that holds two layers matches no tree.
  if (!tree || tree->istruck || engine::LayerMask::Only(other.object->Layer()) != triggerLayer) return;
  other.Get<engine::RigidBody>()->SetKinematic(false);
  tree->destroyTree();
  addSound(other);
  // From here on the guard above turns this tree away, so it gets one fade, one set of timers and
  // one sound.
  tree->istruck = true;
}

void DinosaurTrigger::addSound(const Collider& tree) const {
  const auto source = engine::NewObject("Sound", tree.object)->Add<engine::AudioSource>();
  shell::SoundSetting::AdditionSoundAudio(source, true);
  source->clip = clip;
  source->Play();
}

}  // namespace gameplay
