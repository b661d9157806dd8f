/*
 * Computes the forces that a Vehicle on the same object weighs and sums. Most behaviours here
 * choose a desired velocity and pass it to SteerTo, which returns its difference from the agent's
 * present velocity; collision avoidance builds a push directly. The speed limit and the planar
 * setting are copied on the first frame, so later changes to the agent's settings don't reach
 * them, while its velocity is read afresh. Force needs the agent reference that OnFirstFrame
 * fetches.
 */
#include "gameplay/actors/steering.h"

#include <numbers>

#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/rays.h"
#include "gameplay/actors/animals.h"
#include "gameplay/actors/steering_agent.h"

namespace gameplay {

using engine::Vec3;

COMPONENT(Steering, engine::Component, FIELDS(weight));
COMPONENT(SteeringForSeek, Steering, FIELDS(target));
COMPONENT(SteeringForFlee, Steering, FIELDS(target, fearDistance));
COMPONENT(SteeringForArrive, Steering, FIELDS(target, arrivalDistance, characterRadios, slowDownDistance));
COMPONENT(SteeringForWander, Steering, FIELDS(wanderRadius, wanderDistance, wanderJitter, animalTrigger));
COMPONENT(SteeringForCollisionAvoidance, Steering, FIELDS(avoidanceForce, MAX_SEE_AHEAD, allColliders));

void AgentSteering::OnFirstFrame() {
  m_vehicle = Get<Vehicle>();
  maxSpeed = m_vehicle->maxSpeed;
  isPlanar = m_vehicle->isPlanar;
}

Vec3 AgentSteering::SteerTo(Vec3 velocity) {
  desiredVelocity = velocity;
  // An agent moving at (4, 0, 0) that wants (10, 0, 0) gets (6, 0, 0), and the force fades to zero
  // as the two velocities meet.
  return desiredVelocity - m_vehicle->velocity;
}

Vec3 SteeringForSeek::Force() {
  const Vec3 velocity = FlatIfPlanar(FullSpeedAlong(target->Position() - object->Position()));
  if (m_vehicle->debugLog) engine::LogInfo("{}  {}  {}", velocity.x, velocity.y, velocity.z);
  return SteerTo(velocity);
}

Vec3 SteeringForFlee::Force() {
  const Vec3 away = object->Position() - target->Position();
  // Height is ignored in the distance but kept in the direction of flight.
  return engine::Length(engine::Flat(away)) > fearDistance ? Vec3(0) : SteerTo(FullSpeedAlong(away));
}

Vec3 SteeringForArrive::Force() {
  // Flattened before it is measured, so for a planar agent a height difference counts neither in
  // the distance nor in the speed.
  const Vec3 way = FlatIfPlanar(target->Position() - object->Position());
  return SteerTo(engine::Length(way) > slowDownDistance ? FullSpeedAlong(way) : way - m_vehicle->velocity);
}

void SteeringForWander::OnFirstFrame() {
  AgentSteering::OnFirstFrame();
  // (0.707, 0, 0.707) has a length of about 1, so the point starts on the circle, on its diagonal.
  circleTarget = Vec3(0.707f, 0, 0.707f) * wanderRadius;
  targetCenter = object->Position();
}

Vec3 SteeringForWander::Force() {
  if (m_vehicle->debugLog) engine::LogInfo("wander:  ");
  const auto draw = [] { return (engine::Random().Value() - 0.5f) * 2; };
  const Vec3 jitter{draw(), draw(), draw()};
  // Jitter pushes the point off the circle, and normalizing and scaling puts it back at
  // wanderRadius. Keeping the result makes the next call drift on from here instead of jumping.
  circleTarget = engine::Normalized(circleTarget + FlatIfPlanar(jitter * wanderJitter)) * wanderRadius;
  wanderTarget = circleTarget + engine::Normalized(m_vehicle->velocity) * wanderDistance + object->Position();
  return SteerTo(FullSpeedAlong(wanderTarget - object->Position()));
}

engine::Vec2 SteeringForWander::RotationMatrix(engine::Vec2 v, float angle) {
  const double radians = static_cast<double>(angle) * std::numbers::pi / 180;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  // Turning (1, 0) by 90 degrees gives (0, -1).
  return {v.x * cosine + v.y * sine, v.y * cosine - v.x * sine};
}

void SteeringForCollisionAvoidance::OnFirstFrame() {
  AgentSteering::OnFirstFrame();
  maxForce = m_vehicle->maxForce;
  // Needs the agent fetched by the base call above. The cap is applied once, so a later change to
  // either value isn't capped here.
  avoidanceForce = std::min(avoidanceForce, maxForce);
}

Vec3 SteeringForCollisionAvoidance::Force() {
  const auto log = [this](Vec3 force) {
    if (m_vehicle->debugLog) engine::LogInfo("force: ({}, {}, {})", force.x, force.y, force.z);
  };
  log(Vec3(0));
  const Vec3 direction = engine::Normalized(m_vehicle->velocity);
  // A standing agent has no direction to look in.
  if (direction == Vec3(0)) return Vec3(0);
  // The view shortens with speed: at 5 out of a maximum of 10, a MAX_SEE_AHEAD of 2 looks 1 unit
  // ahead.
  const float look = MAX_SEE_AHEAD * engine::Length(m_vehicle->velocity) / maxSpeed;
  const std::optional<engine::RayHit> hit = engine::CastRay(object->Position(), direction, look);
  if (!hit) return Vec3(0);

  const Vec3 ahead = object->Position() + direction * look;
  // Points from the centre of the object that was hit to the end of the view, so the push grows
  // with the distance between them.
  const Vec3 force = (ahead - hit->collider->object->Position()) * avoidanceForce;
  log(force);
  return FlatIfPlanar(force);
}

}  // namespace gameplay
