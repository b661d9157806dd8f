#pragma once

#include <memory>
#include <vector>

#include "engine/physics/solver/geometry.h"

namespace engine::solver {

class Body;
class Dynamics;

/// A direction in which the ground holds a point of a body still, as far as its force reaches.
struct Hold {
  Vec3 point{0};
  Vec3 direction{0};
  float leastForce = 0;
  float mostForce = 0;
};

/// The grip of a tyre. It is solved together with the contacts and joints, which is why a braked
/// vehicle stands dead still, on a slope and with a trailer too.
class Tyre {
 public:
  Tyre(Dynamics& dynamics, Body& body);
  ~Tyre();

  /// What acts in the next step.
  std::vector<Hold> holds;

 private:
  class Native;

  Dynamics& dynamics_;
  std::unique_ptr<Native> native_;
};

}  // namespace engine::solver
