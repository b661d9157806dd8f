/*
 * Draws integers and points by reshaping what a seeded generator's Value returns.
 */
#include "engine/core/random.h"

#include "engine/core/run_state.h"

namespace engine {

// SplitMix64, cut to the 24 bits that a float holds.
float RandomStream::Value() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<float>(bits >> 40) / 0xffffff;
}

int RandomStream::Int(int bottom, int top) {
  if (top <= bottom) return bottom;
  // Value can be exactly 1: Int(0, 3) then draws 3, which the min below brings back to 2.
  const double drawn = bottom + std::floor((static_cast<double>(top) - bottom) * Value());
  return static_cast<int>(std::min<double>(drawn, top - 1));
}

Vec2 RandomStream::InsideCircle() {
  const float angle = Float(0, 2 * kPi);
  // The square root spreads points evenly by area; without it they would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

RandomStream& Random() { return RunState<RandomStream>(); }

}  // namespace engine
