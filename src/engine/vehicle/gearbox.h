#pragma once

namespace engine {

/// An automatic gearbox, and the revs that it gives the engine.
class Gearbox {
 public:
  int gears = 4;
  float idleRpm = 800;
  float maxRpm = 5200;
  float shiftSeconds = 0.3f;
  float topGearPull = 0.55f;  // as a share of the first gear's
  float reversePull = 0.6f;   // as well: reverse is geared for backing in slowly, not for getting away

  /// `pace` is the speed as a share of the maximum; `throttle` runs from 0 to 1.
  void Step(float pace, float throttle, bool reversing, float seconds);

  /// From 1 up, or -1 in reverse.
  int Gear() const { return reversing_ ? -1 : gear_; }
  /// The share of the engine's greatest pull that reaches the wheels.
  float Pull() const;
  float Rpm() const { return idleRpm + (maxRpm - idleRpm) * revs_; }

 private:
  float TopPace(int gear) const;

  int gear_ = 1;
  bool reversing_ = false;
  float shiftLeft_ = 0;
  float revs_ = 0;
};

}  // namespace engine
