/*
 * Samples keyed curves and gradients: a binary search finds the first key past the input, and that
 * key and the one before it bound the segment to blend. Both searches need their keys in ascending
 * order.
 */
#include "engine/tween/curve.h"

#include "engine/core/reflect.h"

namespace engine {

RECORD(Curve::Key, FIELDS(time, value, slope));
RECORD(Curve, FIELDS(keys));
RECORD(Gradient::Stop, FIELDS(at, color));
RECORD(Gradient, FIELDS(stops));

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  // The cubic Hermite segment between the two keys.
  const Key& last = *std::prev(next);
  // Never zero: next lies strictly after the given time and last at or before it, even among keys
  // that share a time.
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  // Zero at both keys, so it bends the line only between them. With (time 0, value 0, slope 2) and
  // (1, 1, 0), time 0.5 adds 0.25 to the blend's 0.5 and gives 0.75.
  const float bend = span * t * (1 - t) * (last.slope * (1 - t) - next->slope * t);
  return Lerp(last.value, next->value, t * t * (3 - 2 * t)) + bend;
}

Color Gradient::Evaluate(float at) const {
  if (stops.empty()) return kWhite;
  const auto next = std::ranges::upper_bound(stops, at, {}, &Stop::at);
  if (next == stops.begin()) return stops.front().color;
  if (next == stops.end()) return stops.back().color;

  const Stop& last = *std::prev(next);
  return Lerp(last.color, next->color, InverseLerp(last.at, next->at, at));
}

}  // namespace engine
