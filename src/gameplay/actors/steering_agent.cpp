/*
 * Turns steering forces into motion in two halves. Vehicle sums its behaviours at intervals in
 * OnFrame and stores an acceleration in the run's state; AILocomotion replaces that OnFrame with
 * an empty one and applies the stored value at each physics step. Between sums the last
 * acceleration stays in force.
 */
#include "gameplay/actors/steering_agent.h"

#include "engine/anim/animated.h"
#include "engine/core/core.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/actors/motion.h"
#include "gameplay/actors/steering.h"

namespace gameplay {
namespace {

using engine::Vec3;

// Compared with a squared speed, so the limit is about 0.003 units per second.
constexpr float kStandingSquaredSpeed = 0.00001f;

struct SharedSteering {
  Vec3 acceleration{0};
};

}  // namespace

COMPONENT(Vehicle, engine::Component,
          FIELDS(maxSpeed, maxForce, mass, velocity, damping, computeInterval, isPlanar, debugLog));
COMPONENT(AILocomotion, Vehicle, FIELDS(animal));

Vec3 Vehicle::getacc() { return engine::RunState<SharedSteering>().acceleration; }

void Vehicle::OnFirstFrame() {
  timer = 0;
  steeringForce = Vec3(0);
  sqrMaxSpeed = maxSpeed * maxSpeed;
  // Gathered once, so behaviours added later aren't summed. Disabled ones stay in the list and
  // count again when they are enabled.
  steerings = object->GetAll<Steering>();
}

void Vehicle::OnFrame() {
  steeringForce = Vec3(0);
  timer += engine::Time().step;
  if (debugLog) engine::LogInfo("timer:{}   computeInterval: {}", timer, computeInterval);
  if (timer <= computeInterval) return;

  if (debugLog) engine::LogInfo("{}   timer", timer);
  for (const engine::Ref<Steering>& steering : steerings) {
    if (steering && steering->IsEnabled()) steeringForce += steering->weight * steering->Force();
  }
  // The limit applies to the weighted sum before mass comes in: a maxForce of 100 and a mass of 2
  // allow an acceleration of 50.
  steeringForce = engine::ClampLength(steeringForce, maxForce);
  engine::RunState<SharedSteering>().acceleration = steeringForce / mass;
  timer = 0;
}

void AILocomotion::OnFirstFrame() {
  controller = Get<engine::CharacterController>();
  theRigidbody = Get<engine::RigidBody>();
  moveDistance = Vec3(0);
  // The base sets sqrMaxSpeed. Left at 0, it would make the slightest motion count as too fast and
  // be scaled up to maxSpeed.
  Vehicle::OnFirstFrame();
}

void AILocomotion::OnPhysicsStep() {
  velocity += getacc() * engine::kPhysicsStep;
  if (engine::Dot(velocity, velocity) > sqrMaxSpeed) velocity = engine::Normalized(velocity) * maxSpeed;
  if (isPlanar) velocity.y = 0;
  moveDistance = velocity * engine::kPhysicsStep;
  Move();
  // Below this speed the heading would be meaningless, so the object keeps its facing and no walk
  // is requested.
  if (engine::Dot(velocity, velocity) <= kStandingSquaredSpeed) return;
  if (isPlanar) FaceMotion();
  animal->Get<engine::ClipPlayer>()->FadeTo("walk");
}

void AILocomotion::Move() {
  if (controller) {
    // The controller takes a velocity, while the other two branches take the distance for this
    // step.
    controller->Walk(velocity);
  } else if (!theRigidbody || theRigidbody->kinematic) {
    object->SetPosition(object->Position() + moveDistance);
  } else {
    theRigidbody->MoveBy(moveDistance);
  }
}

void AILocomotion::FaceMotion() {
  // The fraction is taken of the turn that remains at each step, so the object swings quickly at
  // first and settles gently.
  object->Face(engine::Flat(BlendAlongArc(object->Forward(), velocity, damping * engine::kPhysicsStep)));
}

}  // namespace gameplay
