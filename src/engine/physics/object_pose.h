#pragma once

#include "engine/core/object.h"
#include "engine/physics/solver/geometry.h"

namespace engine {

inline Pose PoseOf(const Object& object) { return {object.Position(), object.Rotation()}; }

// A pose that has been through a parent's matrix comes back slightly changed; that is not a move.
inline bool Alike(Vec3 a, Vec3 b) { return Distance(a, b) < 0.0005f; }
inline bool Alike(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  return Length(Vec3(turn.x, turn.y, turn.z)) < 0.00005f;
}

}  // namespace engine
