#pragma once

#include "engine/core/math.h"

namespace engine {

/// The sky, the light that comes from it and the fog. The defaults are a fair day.
struct Atmosphere {
  Color zenith{0.24f, 0.56f, 0.95f, 1};
  Color horizon{0.80f, 0.91f, 0.98f, 1};      // also the fog's colour, so that the two always meet
  Color clouds{1, 1, 1, 1};                   // alpha 0 clears the sky
  Color skyLight{0.70f, 0.73f, 0.82f, 1};     // what lights a shaded roof
  Color groundLight{0.68f, 0.63f, 0.58f, 1};  // what lights an underside
  float fogStart = 50;
  float fogEnd = 520;

  bool operator==(const Atmosphere&) const = default;
};

}  // namespace engine
