#pragma once

#include <vector>

#include "engine/core/component.h"

namespace gameplay {

class AnimalTrigger;
class Vehicle;

/// A behaviour that proposes a force to the agent on its object.
class Steering : public engine::Component {
 public:
  float weight = 1;

  virtual engine::Vec3 Force() { return engine::Vec3(0); }
};

/// A behaviour that steers by the values which the first agent on its object had on its first frame.
class AgentSteering : public Steering {
 public:
  engine::Ref<Vehicle> m_vehicle;
  float maxSpeed = 0;
  bool isPlanar = true;
  engine::Vec3 desiredVelocity{0};

 protected:
  void OnFirstFrame() override;
  engine::Vec3 FlatIfPlanar(engine::Vec3 v) const { return isPlanar ? engine::Flat(v) : v; }
  engine::Vec3 FullSpeedAlong(engine::Vec3 direction) const {
    return engine::Normalized(direction) * maxSpeed;
  }
  /// The force that changes the agent's velocity to this one.
  engine::Vec3 SteerTo(engine::Vec3 velocity);
};

/// Heads for a target at full speed.
class SteeringForSeek : public AgentSteering {
 public:
  engine::Ref<engine::Object> target;

  engine::Vec3 Force() override;
};

/// Runs from a target that is near.
class SteeringForFlee : public AgentSteering {
 public:
  engine::Ref<engine::Object> target;
  float fearDistance = 20;

  engine::Vec3 Force() override;
};

/// Heads for a target and comes to rest on it.
class SteeringForArrive : public AgentSteering {
 public:
  engine::Ref<engine::Object> target;
  float arrivalDistance = 0.3f;
  float characterRadios = 1.2f;
  float slowDownDistance = 0;

  engine::Vec3 Force() override;
};

/// Follows a point that jitters on a circle ahead of the agent.
class SteeringForWander : public AgentSteering {
 public:
  float wanderRadius = 0;
  float wanderDistance = 0;
  float wanderJitter = 0;
  engine::Vec3 circleTarget{0};  ///< from the circle's centre
  engine::Vec3 wanderTarget{0};
  engine::Vec3 targetCenter{0};  ///< where it started
  engine::Ref<AnimalTrigger> animalTrigger;

  engine::Vec3 Force() override;
  /// `v` turned clockwise by `angle` degrees.
  static engine::Vec2 RotationMatrix(engine::Vec2 v, float angle);

 private:
  void OnFirstFrame() override;
};

/// Pushes away from whatever lies ahead.
class SteeringForCollisionAvoidance : public AgentSteering {
 public:
  float maxForce = 0;
  float avoidanceForce = 0;
  float MAX_SEE_AHEAD = 2;  ///< at full speed
  std::vector<engine::Ref<engine::Object>> allColliders;

  engine::Vec3 Force() override;

 private:
  void OnFirstFrame() override;
};

}  // namespace gameplay
