#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Inherited by a component that wants to know what overlaps the colliders of its own object. One of the
/// two must be a trigger, and either both are or one of them belongs to a body or is a character.
class TriggerListener {
 public:
  virtual void OnEntered(Collider& /*other*/) {}
  /// Not called for a collider that is disabled or destroyed while inside.
  virtual void OnLeft(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

/// The moment at which a solid collider met another.
struct Collision {
  Collider& other;
  Vec3 point{0};
  Vec3 normal{0};            // away from the other
  Vec3 relativeVelocity{0};  // of the other, just before the impact
};

/// Inherited by a component that wants to know when its object's body or collider begins to touch another.
class CollisionListener {
 public:
  virtual void OnCollided(const Collision& collision) = 0;

 protected:
  ~CollisionListener() = default;
};

}  // namespace engine
