#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/solver/geometry.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace engine::solver {

class Dynamics;
class Shape;

/// One solid piece of a body.
struct Fixture {
  std::shared_ptr<const Shape> shape;
  Pose pose;                  // in the body's space
  std::uint32_t layer = 1;    // one bit
  std::uint32_t meets = ~0u;  // the layers that it collides with
  float friction = 0.7f;      // a contact has the product of its two sides
  float bounce = 0;           // and the larger of these
  Collider* collider = nullptr;
};

/// What a body is made of.
struct BodyPlan {
  std::vector<Fixture> fixtures;
  float mass = 0;                    // 0 for a body that nothing can push
  std::optional<Vec3> centerOfMass;  // by default the middle of the fixtures
  Vec3 linearFreedom{1};             // 0 on each world axis that is frozen
  Vec3 angularFreedom{1};
};

/// A rigid body in the solver. Its pose is that of its own origin, not of its centre of mass.
class Body {
 public:
  Body(Dynamics& dynamics, BodyPlan plan, const Pose& pose);
  ~Body();

  RigidBody* owner = nullptr;

  /// Gives it other fixtures or another mass, and keeps its pose and motion.
  void Rebuild(BodyPlan plan);
  /// Lets it pass through another body, or through none.
  void PassThrough(const Body* other);

  bool IsDynamic() const { return plan_.mass > 0; }
  bool IsAwake() const;
  void Wake();

  const Pose& GetPose() const { return pose_; }
  /// Where it was before the last step that moved it.
  const Pose& PoseBefore() const { return before_; }
  void Teleport(const Pose& pose, const Pose& before);
  /// A teleport that counts as a part of the next step.
  void Nudge(Vec3 offset);
  Vec3 LocalCenter() const { return center_; }
  Vec3 Center() const { return pose_.ToWorld(center_); }

  Vec3 Velocity() const;
  Vec3 VelocityAt(Vec3 point) const;
  Vec3 Spin() const;  // radians a second about each world axis
  void SetVelocity(Vec3 velocity);
  void SetSpin(Vec3 spin);
  void SetDrag(float linear, float angular);
  void SetGravity(Vec3 acceleration);

  /// These act during the next step.
  void Push(Vec3 force, Vec3 point);
  void Twist(Vec3 torque);
  /// An angular impulse, which acts at once.
  void Jerk(Vec3 impulse);
  /// The torque that gives it this angular acceleration.
  Vec3 TorqueFor(Vec3 acceleration) const;

  btRigidBody& Native() const { return *body_; }

 private:
  friend class Dynamics;

  /// Another body that this one touched lately.
  struct Touch {
    std::uint32_t other = 0;
    std::uint32_t lastStep = 0;
  };

  btCollisionShape& Assemble();
  void ReadPose();
  /// Notes a contact, and tells whether it is a new one.
  bool BeginsTouching(const Body& other);

  Dynamics& dynamics_;
  std::uint32_t id_;
  std::uint32_t ignoredId_ = 0;
  BodyPlan plan_;
  Pose pose_;
  Pose before_;
  Vec3 nudged_{0};
  Vec3 center_{0};
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Touch> touches_;
  std::uint32_t stepsAwake_ = 0;
};

}  // namespace engine::solver
