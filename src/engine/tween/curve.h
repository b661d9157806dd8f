#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A smooth line through keys, in time order: `{keys: [{time: 0, value: 0, slope: 2}, {time: 1, value: 1}]}`.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;  ///< Change of value per unit of time at this key.
  };

  std::vector<Key> keys;

  /// Level beyond the first and the last key; 0 without keys.
  float Evaluate(float time) const;
};

/// Colours blended between stops, in order: `{stops: [{at: 0, color: "#f00"}, {at: 1, color: "#ff0"}]}`.
struct Gradient {
  struct Stop {
    float at = 0;
    Color color = kWhite;
  };

  std::vector<Stop> stops;

  /// The nearest stop's colour beyond the ends; white without stops.
  Color Evaluate(float at) const;
};

}  // namespace engine
