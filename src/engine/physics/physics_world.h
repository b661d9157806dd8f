#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/solver/dynamics.h"

namespace engine {

/// Keeps the solver and the scene in step, and delivers the trigger and collision hooks. Components report
/// their changes to it, so it never walks over the things that stand still.
class PhysicsWorld {
 public:
  PhysicsWorld();

  solver::Dynamics dynamics;
  ColliderIndex index;

  /// Notes something whose object or fields have changed.
  void Revisit(Collider& collider);
  void Revisit(RigidBody& body);
  /// Brings the solver and the index up to date with those changes.
  void CatchUp();

  /// True while physics itself moves the objects.
  bool IsPosing() const { return showing_ != nullptr; }
  /// Puts a body's object back, after the body above it has dragged it along.
  void KeepPose(RigidBody& body);

 private:
  void Step();
  void ShowBodies(float share);

  std::vector<Ref<Collider>> staleColliders_;
  std::vector<Ref<RigidBody>> staleBodies_;
  std::vector<Ref<RigidBody>> moving_;
  std::vector<RigidBody*> toShow_;
  RigidBody* showing_ = nullptr;
};

PhysicsWorld& Physics();

}  // namespace engine
