#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A box along its object's axes.
class BoxCollider : public Collider {
 public:
  Vec3 size{1};

 private:
  std::unique_ptr<solver::Shape> MakeShape(Vec3 scale) const override;
};

/// A ball, which takes the largest side of its object's scale.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 private:
  std::unique_ptr<solver::Shape> MakeShape(Vec3 scale) const override;
};

/// A cylinder with round ends.
class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  float radius = 0.5f;
  float height = 2;  // ends included
  Axis axis = Axis::Y;

 private:
  std::unique_ptr<solver::Shape> MakeShape(Vec3 scale) const override;
};

}  // namespace engine
