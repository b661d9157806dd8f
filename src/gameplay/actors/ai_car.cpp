/*
 * Drives a car along linked road points: each frame turns it towards the current point, and each
 * physics step sends it along its own nose.
 */
#include "gameplay/actors/ai_car.h"

#include "engine/core/core.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/actors/motion.h"
#include "gameplay/world/road_point.h"

namespace gameplay {
namespace {

constexpr float kSpeed = 10;
constexpr float kTurnDegreesPerSecond = 100;
constexpr float kPointReached = 3;
constexpr float kDownforce = 10000;

}  // namespace

COMPONENT(AICar, engine::Component, FIELDS(point));

void AICar::OnCreated() { body_ = Get<engine::RigidBody>(); }

void AICar::OnFrame() {
  if (!point) return;
  const engine::Vec3 goal = point->object->Position();
  TurnTowards(*object, goal, kTurnDegreesPerSecond);
  // A last point without a next leaves point null, which ends the steering but not the driving.
  if (engine::Distance(object->Position(), goal) < kPointReached) point = point->next;
}

void AICar::OnPhysicsStep() {
  // This replaces the whole velocity, falling included, so the downforce has to be applied anew
  // each step.
  body_->SetVelocity(object->Forward() * kSpeed);
  body_->AddForce(object->Up() * -kDownforce);
}

}  // namespace gameplay
