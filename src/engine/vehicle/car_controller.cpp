#include "engine/vehicle/car_controller.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace engine {
namespace {

constexpr float kToKmh = 3.6f;
constexpr float kStandstill = 0.25f;  // m/s
constexpr float kGovernorSeconds = 0.2f;
constexpr float kHillHelp = 0.8f;   // the share of a climb that the engine makes up for
constexpr float kRpmChange = 4000;  // a second, as the engine starts or dies
constexpr float kSharpestLock = 70;
constexpr float kSafeRoll = 0.25f;  // a sine: about 15 degrees
constexpr float kRightingSpring = 60;
constexpr float kRightingDamper = 8;
constexpr float kCrawlCoast = 12;    // km/h; below it, the engine holds back harder
constexpr float kEngineHolding = 4;  // times the coasting, more, at a standstill
// The clutch takes up with the time that the throttle is held, not with the speed, so the way gone grows
// smoothly with the hold and a tap creeps. A vehicle that is still standing once the clutch is partly up is
// held by something, a wall, a kerb or a bollard's corner, and is let have all the engine at once.
constexpr float kClutchTakeUp = 0.5f;    // the share of the pull as the throttle goes down
constexpr float kClutchSeconds = 1.3f;   // of a held throttle, to the whole pull
constexpr float kClutchStalled = 0.3f;   // the share taken up, standing, before the rest comes in
constexpr float kStalledSeconds = 0.2f;  // to the whole pull from there

}  // namespace

RECORD(Gearbox, FIELDS(gears, idleRpm, maxRpm, shiftSeconds, topGearPull, reversePull));
COMPONENT(CarController, Component,
          FIELDS(maxspeed, reverseSpeed, steerAngle, acceleration, braking, coasting, cornering, steerSpeed,
                 centring, pedalSpeed, gearbox, canControl, engineRunning),
          METHODS(StartEngine, StopEngine, ToggleEngine));

float CarController::TightestCurve(float metresPerSecond) const {
  const float atRest = wheelbase_ / std::tan(Clamp(steerAngle, 1.f, kSharpestLock) * kToRadians);
  // At a crawl the lock is whole; faster, it narrows so that the sideways pull at full lock never exceeds
  // `cornering`, and nears it once the speed's own circle is wider than the lock's.
  return 1 / std::hypot(atRest, metresPerSecond * metresPerSecond / cornering);
}

void CarController::OnPhysicsStep() {
  if (!body_) FindWheels();
  ReadControls();
  const Vec3 velocity = Flat(body_->LocalVelocity());
  speed = Length(velocity) * kToKmh;
  gearbox.Step(speed / std::max(maxspeed, 1.f), std::abs(gasInput), gasInput < 0, Time().step);
  engineRPM = MoveTowards(engineRPM, engineRunning ? gearbox.Rpm() : 0, kRpmChange * Time().step);
  Steer(velocity.z);
  Drive(Length(velocity) * Sign(velocity.z));
  KeepUpright();
}

void CarController::FindWheels() {
  body_ = Get<RigidBody>();
  float middle = 0;
  const auto wheels = WheelCollider::AllOn(*body_);
  for (const Ref<WheelCollider>& wheel : wheels) {
    corners_.push_back({wheel, object->DirectionToLocal(wheel->object->Position() - object->Position())});
    middle += corners_.back().place.z / static_cast<float>(wheels.size());
  }
  float rearSum = 0;
  float rearCount = 0;
  for (Corner& corner : corners_) {
    corner.steers = corner.place.z > middle;
    if (corner.steers) continue;
    rearSum += corner.place.z;
    ++rearCount;
  }
  for (Corner& corner : corners_) {
    corner.place.z -= rearSum / rearCount;
    wheelbase_ = std::max(wheelbase_, corner.place.z);
  }
}

void CarController::ReadControls() {
  const auto axis = [&](std::string_view name) { return canControl ? Input().ControlAxis(name) : 0; };
  const float brake = canControl ? Clamp01(axis("Jump")) : 1;
  const float gas = engineRunning ? axis("Vertical") * (1 - brake) : 0;
  // A pedal goes down gently, so that a tap creeps, and comes up at once.
  const auto press = [&](float now, float wanted) {
    if (now * wanted <= 0) now = 0;
    return std::abs(wanted) < std::abs(now) ? wanted : MoveTowards(now, wanted, pedalSpeed * Time().step);
  };
  gasInput = press(gasInput, gas);
  brakeInput = press(brakeInput, brake);
  // The wheels turn out steadily, so that a tap nudges, and come back to the middle quicker.
  const float steer = axis("Horizontal");
  const float middleward = steer * steerInput > 0 ? steer : 0;
  steerInput = std::abs(middleward) < std::abs(steerInput)
                   ? MoveTowards(steerInput, middleward, centring * Time().step)
                   : MoveTowards(steerInput, steer, steerSpeed * Time().step);
}

// Each steered wheel points along its own circle round one centre, so no tyre scrubs.
void CarController::Steer(float metresPerSecond) {
  const float lock = std::atan(TightestCurve(metresPerSecond) * wheelbase_);
  const float curve = std::tan(lock * steerInput) / wheelbase_;
  for (const Corner& corner : corners_) {
    if (!corner.steers) continue;
    corner.wheel->steerAngle = std::atan2(curve * corner.place.z, 1 - curve * corner.place.x) * kToDegrees;
  }
}

void CarController::Drive(float forwardSpeed) {
  const bool moving = std::abs(forwardSpeed) > kStandstill;
  const float takeUp =
      !moving && clutchIn_ >= kClutchStalled ? (1 - kClutchStalled) / kStalledSeconds : 1 / kClutchSeconds;
  clutchIn_ = gasInput == 0 ? 0 : std::min(clutchIn_ + Time().step * takeUp, 1.f);
  float drive = 0;
  float brake = brakeInput * braking;
  if (gasInput == 0) {
    const float downhill = std::max(-kGravity * object->Forward().y * Sign(forwardSpeed), 0.f);
    const float holding = 1 + kEngineHolding * (1 - Clamp01(std::abs(forwardSpeed) * kToKmh / kCrawlCoast));
    brake = std::max(brake, moving ? coasting * holding + downhill : braking);
  } else if (moving && gasInput * forwardSpeed < 0) {
    brake = std::max(brake, std::abs(gasInput) * braking);
  } else {
    const float pull = Pull(std::abs(forwardSpeed));
    drive = std::max(pull, 0.f) * Sign(gasInput);
    brake = std::max(brake, std::min(-pull, braking));
  }
  for (const Corner& corner : corners_) {
    const float leverage =
        body_->MassWithTowed() * corner.wheel->radius / static_cast<float>(corners_.size());
    corner.wheel->motorTorque = drive * leverage;
    corner.wheel->brakeTorque = brake * leverage;
  }
}

float CarController::Pull(float metresPerSecond) const {
  const float limit = (gasInput > 0 ? maxspeed : std::min(reverseSpeed, maxspeed)) / kToKmh;
  const float climb = kGravity * object->Forward().y * Sign(gasInput);
  const float clutch = std::lerp(kClutchTakeUp, 1.f, clutchIn_);
  const float engine =
      acceleration * gearbox.Pull() * clutch * std::abs(gasInput) + kHillHelp * std::max(climb, 0.f);
  return std::min(engine, (limit - metresPerSecond) / kGovernorSeconds + climb);
}

// No turn can tip the vehicle, but a ramp under one side or a blow could, and there is no way to reset it.
void CarController::KeepUpright() {
  const float roll = object->Right().y;
  if (std::abs(roll) < kSafeRoll) return;
  const Vec3 forward = object->Forward();
  const float excess = roll - Sign(roll) * kSafeRoll;
  const float rolling = Dot(body_->AngularVelocity(), forward);
  body_->AddTorque(forward * -(kRightingSpring * excess + kRightingDamper * rolling), PushMode::Acceleration);
}

}  // namespace engine
