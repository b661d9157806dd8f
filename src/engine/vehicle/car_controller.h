#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/vehicle/gearbox.h"

namespace engine {

class RigidBody;
class WheelCollider;

/// Drives the body on its object by the axes "Vertical", "Horizontal" and "Jump" (the brake). The wheels in
/// its front half steer; all of them drive and brake. With no pedal down it rolls out and then holds still.
class CarController : public Component {
 public:
  float maxspeed = 40;        // km/h
  float reverseSpeed = 12;    // km/h
  float steerAngle = 40;      // degrees at full lock
  float acceleration = 3.2f;  // m/s² in first gear, whatever it tows
  float braking = 6.5f;       // m/s²
  float coasting = 0.6f;      // m/s² with no pedal down; the engine holds back more at a crawl
  float cornering = 3.2f;     // m/s² sideways at most; the lock narrows with speed to stay within it
  float steerSpeed = 1.2f;    // full locks a second, away from the middle
  float centring = 2.5f;      // full locks a second, back to the middle
  float pedalSpeed = 4;       // full travels a second
  Gearbox gearbox;
  bool canControl = true;  // without it the vehicle brakes and ignores the axes
  bool engineRunning = true;

  // What the dials show. Read only.
  float speed = 0;  // km/h, never negative
  float engineRPM = 0;
  float gasInput = 0;    // from -1, full throttle in reverse, to 1
  float brakeInput = 0;  // from 0 to 1
  float steerInput = 0;  // from -1 to 1

  void StartEngine() { engineRunning = true; }
  void StopEngine() { engineRunning = false; }
  void ToggleEngine() { engineRunning = !engineRunning; }

  /// From the steered axle to the middle of the others. Known from the first step on.
  float Wheelbase() const { return wheelbase_; }
  /// One over the radius of the circle that the rear axle follows at full lock and this speed in m/s.
  float TightestCurve(float metresPerSecond) const;

 private:
  /// A wheel, and where it sits from the middle of the rear axle.
  struct Corner {
    Ref<WheelCollider> wheel;
    Vec3 place{0};
    bool steers = false;
  };

  void OnPhysicsStep() override;

  void FindWheels();
  void ReadControls();
  void Steer(float metresPerSecond);
  void Drive(float forwardSpeed);
  /// What the engine adds in the direction of the throttle, in m/s². Negative above the speed limit.
  float Pull(float metresPerSecond) const;
  void KeepUpright();

  Ref<RigidBody> body_;
  std::vector<Corner> corners_;
  float wheelbase_ = 1;
  float clutchIn_ = 0;  // how far the clutch has taken up while the throttle is held, from 0 to 1
};

}  // namespace engine
