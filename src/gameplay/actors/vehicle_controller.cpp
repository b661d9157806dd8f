/*
 * Drives a wheeled rigid body from named input axes. OnCreated checks the settings and saves the
 * drag and friction that later code restores; if a required part is missing, initialized_ stays
 * false and both per-step methods do nothing. OnPhysicsStep limits the speed and picks the drag,
 * while OnFrame passes input to the wheel colliders, turns the body in the air and then poses the
 * visible wheels. The wheel code dereferences colliders without checking them, relying on that
 * flag.
 */
#include "gameplay/actors/vehicle_controller.h"

#include <algorithm>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace gameplay {
namespace {

using engine::Vec3;

// At 2 units per second a wheel turns 200 degrees each second, whatever its radius.
constexpr float kWheelDegreesPerUnit = 100;
constexpr float kWidestForwardAngle = 50;

float Axis(const std::string& name) { return engine::Input().virtualAxes.Value(name); }

}  // namespace

RECORD(WheelControl,
       FIELDS(Collider, Transform, Rotation, SteerAngle, Torque, HasSteering, HasTorque, HasEBrake));
COMPONENT(VehicleController, engine::Component,
          FIELDS(ThrottleAxisName, SteeringAxisName, EBrakeButtonName, isCanUse, NumWheels, Wheels,
                 EBrakePower, EBrakeStiffness, NotCtrlGrag, CenterOfMass, HasInAirControl, InAirYawSpeed,
                 InAirPitchSpeed, InAirRollSpeed, LimitHorizontalVelocity, MaxHorizontalVelocity));

void VehicleController::OnCreated() {
  rigibody = Get<engine::RigidBody>();
  // Must be read before the first physics step, which may replace the body's drag.
  normalDrag = rigibody->drag;
  Initialize();
  if (!initialized_) {
    engine::LogError("VehicleController: There were problems initializing {0}. This class will not run.",
                     object->name);
  }
  rigibody->SetCenterOfMass(CenterOfMass);
}

// The checks can clear the flag but never set it, and they run on after a failure, so one start
// logs the problems of the whole setup. The list is also cut to NumWheels: with 6 wheels and a
// count of 4, the last two are dropped.
void VehicleController::Initialize() {
  initialized_ = true;
  // Wheels that the list lacks come out without a collider, which their check reports.
  Wheels.resize(std::max(NumWheels, 0));
  CheckAxes();
  int number = 0;
  for (WheelControl& wheel : Wheels) CheckWheel(wheel, ++number);
  CheckSettings();
}

void VehicleController::CheckAxes() {
  const auto check = [this](const std::string& name, std::string_view role, std::string_view kind) {
    // An empty name means that the control isn't used, which is allowed; a name that the input
    // doesn't know stops the component.
    if (name.empty() || engine::InputState::HasKeyAxis(name)) return;
    engine::LogError("VehicleController: {0}'s {2} {3} ({1}) is not a valid {3} name.", object->name, name,
                     role, kind);
    initialized_ = false;
  };
  check(ThrottleAxisName, "throttle", "axis");
  check(SteeringAxisName, "steering", "axis");
  check(EBrakeButtonName, "e-brake", "button");
}

// A missing collider is the one fault here that stops the component; the others are logged as
// warnings. Numbers in the messages start at 1.
void VehicleController::CheckWheel(WheelControl& wheel, int number) {
  const auto warnIf = [&](bool wrong, std::string_view problem) {
    if (wrong) engine::LogWarning("VehicleController: {0}'s wheel #{1} {2}", object->name, number, problem);
  };
  warnIf(wheel.HasTorque && !wheel.Drives(), "is set to have torque but no torque value.");
  warnIf(wheel.HasSteering && !wheel.Steers(), "is set to have steering but no steer angle.");
  warnIf(!wheel.Transform, "does not have an object.");
  if (wheel.Collider) {
    // Saved before any braking, so that DriveWheel can rebuild the friction from unchanged values.
    wheel.fwheelFrinctionCure = wheel.Collider->forwardFriction;
    wheel.nomralStiffness = wheel.fwheelFrinctionCure.stiffness;
  } else {
    engine::LogError("VehicleController: {0}'s wheel #{1} does not have a wheel collider.", object->name,
                     number);
    initialized_ = false;
  }
}

// Looks for settings that have no effect without a partner, in both directions. These are warnings
// and leave initialized_ alone.
void VehicleController::CheckSettings() const {
  const auto warnIf = [this](bool wrong, std::string_view problem) {
    if (wrong) engine::LogWarning("VehicleController: {0} {1}", object->name, problem);
  };
  const bool hasThrottle = !ThrottleAxisName.empty();
  const bool hasSteering = !SteeringAxisName.empty();
  const bool hasBrake = !EBrakeButtonName.empty();
  const bool drives = std::ranges::any_of(Wheels, &WheelControl::Drives);
  const bool steers = std::ranges::any_of(Wheels, &WheelControl::Steers);
  const bool turnsInAir = InAirYawSpeed != 0 || InAirPitchSpeed != 0 || InAirRollSpeed != 0;
  warnIf(hasThrottle && !drives, "has a throttle axis but no wheels with torque.");
  warnIf(drives && !hasThrottle, "has wheels with torque but no throttle axis.");
  warnIf(hasSteering && !steers, "has a steering axis but no wheels with steering angles.");
  warnIf(steers && !hasSteering, "has wheels with steering angles but no steering axis.");
  warnIf(!hasBrake && EBrakePower != 0, "has e-brake power but no e-brake button.");
  warnIf(hasBrake && EBrakePower == 0, "has an e-brake button but no e-brake power.");
  warnIf(HasInAirControl && !turnsInAir, "has in-air control but has no in-air speeds.");
  warnIf(turnsInAir && !HasInAirControl, "has in-air speeds but does not have in-air control.");
  // A limit of 0 would clamp horizontal motion away altogether.
  warnIf(LimitHorizontalVelocity && MaxHorizontalVelocity == 0, "has a maximum horizontal velocity of 0.");
}

// One touching wheel is enough. With no wheels the answer is false, so the vehicle counts as
// airborne.
bool VehicleController::OnGround() const {
  return std::ranges::any_of(Wheels, [](const WheelControl& wheel) { return wheel.Collider->IsGrounded(); });
}

void VehicleController::OnPhysicsStep() {
  if (!initialized_) return;
  if (LimitHorizontalVelocity) {
    const Vec3 velocity = rigibody->Velocity();
    currentVelocity = engine::Flat(velocity);
    if (engine::Length(currentVelocity) > MaxHorizontalVelocity) {
      // Vertical speed is put back unchanged, so the limit doesn't slow a fall. With a maximum of
      // 5, (6, -5, 8) has a horizontal length of 10 and becomes (3, -5, 4).
      rigibody->SetVelocity(engine::ClampLength(currentVelocity, MaxHorizontalVelocity) +
                            engine::kUp * velocity.y);
    }
  }
  const bool controlled = Axis(ThrottleAxisName) != 0 || Axis(EBrakeButtonName) != 0;
  // Chosen anew at each step: the body's own drag while throttle or e-brake is applied, and
  // NotCtrlGrag while both are at rest. Steering alone doesn't count as control.
  rigibody->SetDrag(controlled ? normalDrag : NotCtrlGrag);
}

void VehicleController::OnFrame() {
  if (!initialized_) return;
  // Gates the wheel input alone; turning in the air and posing the wheels go on without it.
  if (isCanUse) {
    for (const WheelControl& wheel : Wheels) DriveWheel(wheel);
  }
  if (HasInAirControl && !OnGround()) SteerInAir();
  // Comes after DriveWheel so that the visible wheels show the steering angle set in this frame.
  for (WheelControl& wheel : Wheels) AlignWheel(wheel);
}

void VehicleController::DriveWheel(const WheelControl& wheel) const {
  engine::WheelCollider& collider = *wheel.Collider;
  collider.motorTorque = wheel.Torque * Axis(ThrottleAxisName);
  if (wheel.HasEBrake) {
    const float brake = Axis(EBrakeButtonName);
    collider.brakeTorque = EBrakePower * brake;
    collider.forwardFriction = wheel.fwheelFrinctionCure;
    // The saved friction was copied back whole just above, so stiffness is the one value that
    // differs. It switches fully at the lightest touch of the brake, whereas the torque follows
    // the axis: a power of 500 at 0.5 gives 250.
    collider.forwardFriction.stiffness = brake == 0 ? wheel.nomralStiffness : EBrakeStiffness;
  }
  // A SteerAngle of 30 with the axis at -0.5 gives -15 degrees.
  if (wheel.HasSteering) collider.steerAngle = wheel.SteerAngle * Axis(SteeringAxisName);
}

// The in-air speeds are degrees per second, since the input is scaled by the frame's step. Forward
// throttle pitches negatively, and steering yaws one way while rolling with the opposite sign.
void VehicleController::SteerInAir() {
  const float steering = engine::Input().KeyAxis(SteeringAxisName) * engine::Time().step;
  const float throttle = engine::Input().KeyAxis(ThrottleAxisName) * engine::Time().step;
  object->TurnLocally({-throttle * InAirPitchSpeed, steering * InAirYawSpeed, -steering * InAirRollSpeed});
}

void VehicleController::AlignWheel(WheelControl& wheel) const {
  if (!wheel.Transform) return;
  const Vec3 velocity = rigibody->Velocity();
  // Speed has no sign, so the angle to the vehicle's forward axis decides the rolling direction:
  // under 50 degrees rolls forwards, anything wider rolls backwards.
  const float sense = engine::AngleBetween(object->Forward(), velocity) < kWidestForwardAngle ? 1 : -1;
  // Adds up over the frames, so the wheel continues from its last angle. The spin comes from the
  // body's speed and not from the collider, which supplies the position and the steering angle.
  wheel.Rotation += engine::Length(velocity) * engine::Time().step * kWheelDegreesPerUnit * sense;
  wheel.Transform->SetPosition(wheel.Collider->WorldPose().position);
  wheel.Transform->SetLocalAngles({wheel.Rotation, wheel.Collider->steerAngle, 0});
}

}  // namespace gameplay
