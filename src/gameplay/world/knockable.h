#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/physics/listeners.h"

namespace gameplay {

/// A light prop on a body of its own (a cone, a chair, a cafe table) that a vehicle knocks over. It is heard
/// when it is struck or lands hard, and it takes a little of the speed of the vehicle that strikes it.
class Knockable : public engine::Component, public engine::CollisionListener {
 public:
  std::string sound = "Knock";
  float slowing = 0.03f;  ///< the share of its speed that a vehicle loses in striking it

 private:
  void OnCollided(const engine::Collision& collision) override;

  double heardAt_ = -1e9;  ///< game seconds
};

}  // namespace gameplay
