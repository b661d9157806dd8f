#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {
class CharacterController;
class RigidBody;
}  // namespace engine

namespace gameplay {

class Steering;

/// Sums the forces of the steering behaviours on its object into the acceleration that all agents share.
class Vehicle : public engine::Component {
 public:
  std::vector<engine::Ref<Steering>> steerings;
  float maxSpeed = 10;
  float maxForce = 100;
  float sqrMaxSpeed = 0;
  float mass = 1;
  engine::Vec3 velocity{0};
  float damping = 0.9f;  ///< how fast it turns to face its motion
  float computeInterval = 0.2f;
  bool isPlanar = true;
  engine::Vec3 steeringForce{0};
  float timer = 0;
  bool debugLog = false;  ///< its diagnostics come every frame, and would soon fill the log

  /// One value for the whole run: the agent that summed last steers every locomotion.
  static engine::Vec3 getacc();

 protected:
  void OnFirstFrame() override;

 private:
  void OnFrame() override;
};

/// Moves its object by the shared acceleration, and makes its animal walk.
class AILocomotion : public Vehicle {
 public:
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<engine::RigidBody> theRigidbody;
  engine::Vec3 moveDistance{0};
  engine::Ref<engine::Object> animal;

 private:
  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnPhysicsStep() override;
  void Move();
  void FaceMotion();
};

}  // namespace gameplay
