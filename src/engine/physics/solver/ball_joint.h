#pragma once

#include <memory>

#include "engine/physics/solver/geometry.h"

class btTypedConstraint;

namespace engine::solver {

class Body;
class Dynamics;

/// Pins two bodies together at a point and limits how far they turn about it. They pass through each other.
class BallJoint {
 public:
  /// Each socket is in its own body's space. `limits` are degrees either way about the sockets' x, y, z.
  BallJoint(Dynamics& dynamics, Body& body, const Pose& socket, Body& other, const Pose& otherSocket,
            Vec3 limits);
  ~BallJoint();

 private:
  Dynamics& dynamics_;
  std::unique_ptr<btTypedConstraint> native_;
};

}  // namespace engine::solver
