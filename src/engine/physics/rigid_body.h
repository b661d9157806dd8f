#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/solver/body.h"

namespace engine {

/// What the vector given to `AddForce` or `AddTorque` means.
enum class PushMode {
  Force,           // acts for one step
  Acceleration,    // the same, whatever the mass
  Impulse,         // acts at once
  VelocityChange,  // the same, whatever the mass
};

/// Lets physics move its object, with all the colliders on and below it. Setting the object's position or
/// rotation teleports the body. In frame hooks the object is seen between the last two steps.
class RigidBody : public Component, private MoveWatcher {
 public:
  // From code, change these through the setters, or call `Rebuild` afterwards.
  float mass = 1;
  float drag = 0;  // per second
  float angularDrag = 0.05f;
  bool gravity = true;
  bool kinematic = false;            // moved by its object alone
  std::optional<Vec3> centerOfMass;  // by default the middle of the solid colliders
  Vec3 freezePosition{0};            // 1 for each world axis that it cannot move along
  Vec3 freezeRotation{0};            // or turn about

  /// The nearest enabled body on or above an object.
  static RigidBody* Above(const Object& object);

  void SetKinematic(bool value);
  void SetGravity(bool value);
  void SetDrag(float value);
  void SetCenterOfMass(Vec3 value);
  void Rebuild();

  /// A kinematic or disabled body reads zero and ignores what is set.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// The velocity along the body's own axes: z is its forward speed.
  Vec3 LocalVelocity() const;
  /// Radians a second about each world axis.
  Vec3 AngularVelocity() const;

  void AddForce(Vec3 amount, PushMode mode = PushMode::Force);
  void AddTorque(Vec3 amount, PushMode mode = PushMode::Force);
  /// Moves it by a short way, keeping its velocity and its smooth drawing.
  void MoveBy(Vec3 offset);

  bool IsAsleep() const;
  /// Its own mass and that of the bodies that hang on it by joints.
  float MassWithTowed() const { return mass + towedMass_; }

 private:
  friend class CharacterJoint;
  friend class Collider;
  friend class PhysicsWorld;
  friend class WheelCollider;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnMoved(Change change) override;

  bool IsFree() const { return solved_ && !kinematic; }
  /// The solver's body, up to date with the objects.
  solver::Body& Solved();
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void RevisitColliders();
  void MarkStale();
  void CatchUp();
  void FollowObject();
  solver::BodyPlan Plan() const;
  void PlaceColliders();
  /// Puts the object this share of the way through the last step.
  void Show(float share);
  void ListenForMoves() const;

  std::shared_ptr<solver::Body> solved_;  // while enabled; joints and wheels may hold it longer
  std::vector<Collider*> colliders_;
  Pose shown_;  // what the object was last given
  float towedMass_ = 0;
  bool stale_ = false;
  bool rebuild_ = false;
};

}  // namespace engine
