/*
 * Sends dinosaurs to randomly picked waypoints while the player's vehicle is inside a trigger. A
 * slow timer routine chooses the state, and the frame callback carries it out by moving the body
 * and feeding the animator. The trigger works through the MakePositions on its own object, telling
 * it when to start and stop.
 */
#include "gameplay/actors/wandering_dinosaur.h"

#include "engine/anim/animation_machine.h"
#include "engine/core/core.h"
#include "engine/physics/character_controller.h"
#include "gameplay/actors/make_positions.h"
#include "gameplay/actors/motion.h"
#include "gameplay/actors/random_choice.h"

namespace gameplay {
namespace {

constexpr float kThoughtSeconds = 10;
constexpr float kTurnDegreesPerSecond = 175;
constexpr float kSpeedAtFullPace = 3;

bool IsPlayerVehicle(const engine::Collider& collider) { return collider.object->name == "CarMainTrigger"; }

}  // namespace

ENUM(DinosaurStates, idle, walk, run);
COMPONENT(DinosaurAINpc, WalkingDinosaur, FIELDS(wantPositon, wantPositions, state, wantDistance, isStartAI),
          METHODS(thinking, startWalk));
COMPONENT(AITrigger, engine::Component);

// The wait comes first, so the initial state holds for ten game seconds unless startWalk() changes
// it. The loop does not look at isStartAI.
engine::Routine DinosaurAINpc::ThinkNowAndThen() {
  for (;;) {
    co_await engine::GameSeconds(kThoughtSeconds);
    thinking();
  }
}

void DinosaurAINpc::thinking() {
  using enum DinosaurStates;
  state = wantPositions.size() < 2 ? idle : AnyOf(std::vector{run, idle, walk});
}

void DinosaurAINpc::OnFrame() {
  if (!isStartAI) return;
  // startWalk() can set run without any waypoint, so an empty list must count as idle here: Walk()
  // would have nothing to pick from.
  switch (wantPositions.empty() ? DinosaurStates::idle : state) {
    case DinosaurStates::idle: return Stand();
    case DinosaurStates::walk: return Walk(0.35f, 0.1f);
    case DinosaurStates::run: return Walk(1, 0.5f);
  }
}

void DinosaurAINpc::Stand() {
  Damp("direction", 0);
  Damp("speed", 0);
  animator->SetFlag("iswalk", false);
}

void DinosaurAINpc::Walk(float pace, float gait) {
  speed = pace;
  VerticalValue = gait;
  animator->SetFlag("iswalk", true);
  // The pick may return the waypoint just reached; the test then holds again on the next frame and
  // draws anew.
  if (!wantPositon || engine::Distance(wantPositon->Position(), object->Position()) <= wantDistance) {
    num = AnyIndexOf(wantPositions);
    wantPositon = wantPositions[num];
  }
  direction = engine::Normalized(wantPositon->Position() - object->Position());
  TurnTowards(*object, wantPositon->Position(), kTurnDegreesPerSecond);
  Damp("speed", VerticalValue);
  cc->Walk(direction * speed * kSpeedAtFullPace);
}

void AITrigger::OnEntered(engine::Collider& other) {
  if (!IsPlayerVehicle(other)) return;
  const engine::Ref<MakePositions> maker = Get<MakePositions>();
  if (!maker->hasCreate) maker->setRandomDinosaur();
  maker->setStartAI(true);
}

void AITrigger::OnLeft(engine::Collider& other) {
  if (IsPlayerVehicle(other)) Get<MakePositions>()->setStartAI(false);
}

}  // namespace gameplay
