/*
 * Turns spring and tyre settings into a push per kilogram and a grip per unit of load.
 */
#include "engine/physics/wheel_model.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float kBumpStopStiffness = 4;  // in springs

}  // namespace

float Suspension::Push(float compression, float speed) const {
  const float rate = 2 * std::numbers::pi_v<float> * frequency;
  // Past the travel the bump stop adds to the spring: with travel 0.2, a compression of 0.25
  // counts as 0.25 + 4 * 0.05 = 0.45.
  const float squeeze = compression + kBumpStopStiffness * std::max(compression - travel, 0.f);
  // Gravity alone remains at rest, which balances the load. The limit at zero keeps a drooping
  // spring from pulling the body down.
  return std::max(kGravity + rate * rate * squeeze + 2 * damping * rate * speed, 0.f);
}

float FrictionCurve::Grip(float slip) const {
  if (slip < peakSlip) return Peak() * slip / peakSlip;
  if (slip >= slideSlip) return slideGrip * stiffness;
  return stiffness * (peakGrip + (slideGrip - peakGrip) * (slip - peakSlip) / (slideSlip - peakSlip));
}

}  // namespace engine
