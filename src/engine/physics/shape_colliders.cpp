/*
 * Turns box, sphere and capsule settings into solver shapes, with the object's scale worked into
 * the dimensions and its sign dropped, so a mirrored object gets the same shape.
 */
#include "engine/physics/shape_colliders.h"

#include <algorithm>

#include "engine/core/core.h"
#include "engine/physics/solver/shape.h"

namespace engine {

ENUM(CapsuleCollider::Axis, X, Y, Z);
COMPONENT(BoxCollider, Collider, FIELDS(size));
COMPONENT(SphereCollider, Collider, FIELDS(radius));
COMPONENT(CapsuleCollider, Collider, FIELDS(radius, height, axis));

std::unique_ptr<solver::Shape> BoxCollider::MakeShape(Vec3 scale) const {
  return solver::Shape::Box(glm::abs(size * scale));
}

std::unique_ptr<solver::Shape> SphereCollider::MakeShape(Vec3 scale) const {
  scale = glm::abs(scale);
  return solver::Shape::Sphere(radius * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<solver::Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
  scale = glm::abs(scale);
  const int along = static_cast<int>(axis);
  // The two axes other than `along`, wrapped round: for Z, which is 2, they are 0 and 1.
  const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  return solver::Shape::Capsule(radius * across, height * scale[along], along);
}

}  // namespace engine
