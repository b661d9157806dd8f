#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A seeded stream of random numbers that is the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}
  virtual ~RandomStream() = default;

  /// From 0 to 1, both included. Every other draw is made from this one, so a test overrides it alone.
  virtual float Value();
  /// `top` is excluded; an empty range gives `bottom`.
  int Int(int bottom, int top);
  /// `top` is included.
  float Float(float bottom, float top) { return bottom + (top - bottom) * Value(); }
  Vec2 InsideCircle();

 private:
  std::uint64_t state_;
};

/// The game's random numbers. Effects that run only while drawing keep a stream of their own.
RandomStream& Random();

}  // namespace engine
