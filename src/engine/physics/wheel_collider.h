#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/solver/geometry.h"
#include "engine/physics/wheel_model.h"

namespace engine::solver {
class Body;
class Tyre;
}  // namespace engine::solver

namespace engine {

class RigidBody;

/// A sprung wheel that carries, drives, brakes and steers the body above it. Its object marks the hub of
/// the resting vehicle. It rolls on scenery and kinematic bodies, and passes through loose things.
class WheelCollider : public Component {
 public:
  /// Where the tyre meets the ground.
  struct Contact {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float strain = 0;  // the share of its grip that a rolling tyre uses; above 1 it slides
  };

  float radius = 0.5f;
  float load = 0;  // kilograms at rest; 0 takes an equal share of the body
  Suspension suspension;
  FrictionCurve forwardFriction;
  FrictionCurve sideFriction;
  float lean = 0.7f;  // the share of the true roll and dive that the body shows
  Ref<Object> model;  // follows the wheel, if set

  float motorTorque = 0;  // newton metres; negative drives backwards
  float brakeTorque = 0;
  float steerAngle = 0;  // degrees to the right

  WheelCollider();
  ~WheelCollider() override;

  /// The wheels that carry a body.
  static std::vector<Ref<WheelCollider>> AllOn(const RigidBody& body);

  bool IsGrounded() const { return contact_.has_value(); }
  const std::optional<Contact>& GroundContact() const { return contact_; }
  /// Of the wheel as it is seen: sprung, steered and spinning.
  Pose WorldPose() const;

 private:
  /// What moves the wheel against its hub.
  struct Look {
    float rise = 0;
    float steer = 0;  // degrees
    float spin = 0;
  };

  void OnDisabled() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;

  bool Mount();
  void Unmount();
  /// Returns the force with which the wheel presses on the ground.
  float Carry(float compression);
  void Grip(Vec3 axle, float weight);

  Ref<RigidBody> body_;
  std::shared_ptr<solver::Body> solved_;
  std::unique_ptr<solver::Tyre> tyre_;
  Pose hubInBody_;
  float share_ = 1;  // of the body's mass
  float lastBrake_ = 0;
  float spinSpeed_ = 0;
  std::optional<Contact> contact_;
  Look before_;
  Look look_;
};

}  // namespace engine
