#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/wheel_model.h"

namespace engine {
class RigidBody;
class WheelCollider;
}  // namespace engine

namespace gameplay {

/// One wheel of a VehicleController.
struct WheelControl {
  engine::Ref<engine::WheelCollider> Collider;
  float nomralStiffness = 0;
  engine::FrictionCurve fwheelFrinctionCure;
  engine::Ref<engine::Object> Transform;  ///< the visible wheel
  float Rotation = 0;
  float SteerAngle = 0;  ///< at full input
  float Torque = 0;      ///< at full throttle
  bool HasSteering = false;
  bool HasTorque = false;
  bool HasEBrake = false;

  bool Drives() const { return HasTorque && Torque != 0; }
  bool Steers() const { return HasSteering && SteerAngle != 0; }
};

/// A plain vehicle on wheel colliders, driven by named axes while somebody rides it.
class VehicleController : public engine::Component {
 public:
  engine::Ref<engine::RigidBody> rigibody;
  float normalDrag = 0;
  std::string ThrottleAxisName = "Vertical";  ///< an empty name means no such input
  std::string SteeringAxisName = "Horizontal";
  std::string EBrakeButtonName = "Jump";
  bool isCanUse = false;
  int NumWheels = 0;
  std::vector<WheelControl> Wheels;
  float EBrakePower = 0;
  float EBrakeStiffness = 2;
  float NotCtrlGrag = 2;  ///< the drag without throttle or brake
  engine::Vec3 CenterOfMass{0};
  bool HasInAirControl = false;
  float InAirYawSpeed = 0;  ///< degrees a second
  float InAirPitchSpeed = 0;
  float InAirRollSpeed = 0;
  bool LimitHorizontalVelocity = false;
  float MaxHorizontalVelocity = 0;
  engine::Vec3 currentVelocity{0};

  /// False for good when a start-up check has failed; the vehicle is inert then.
  bool IsInitialized() const { return initialized_; }
  bool OnGround() const;

 private:
  void OnCreated() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  void Initialize();
  void CheckAxes();
  void CheckWheel(WheelControl& wheel, int number);
  void CheckSettings() const;
  void DriveWheel(const WheelControl& wheel) const;
  void SteerInAir();
  void AlignWheel(WheelControl& wheel) const;

  bool initialized_ = false;
};

}  // namespace gameplay
