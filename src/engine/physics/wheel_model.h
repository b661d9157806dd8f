#pragma once

namespace engine {

constexpr float kGravity = 9.81f;

/// A wheel's spring and damper. They are set by how they feel, so one setting suits any mass, and a wheel
/// under its load rests exactly where it was placed.
struct Suspension {
  float travel = 0.2f;     // up and down from rest
  float frequency = 1.3f;  // bounces a second
  float damping = 0.4f;    // 1 settles without any overshoot

  /// The push for each kilogram of load. Both arguments are positive as the wheel rises into its arch.
  float Push(float compression, float speed) const;
};

/// How much of its load a tyre can pass to the ground, by how much it slips.
struct FrictionCurve {
  float peakSlip = 0.07f;  // sliding speed over rolling speed
  float peakGrip = 1.1f;
  float slideSlip = 0.6f;
  float slideGrip = 0.85f;
  float stiffness = 1;  // scales the whole curve

  /// Rises to the peak, falls to the sliding grip and stays there.
  float Grip(float slip) const;
  float Peak() const { return peakGrip * stiffness; }
};

}  // namespace engine
