#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/physics/solver/geometry.h"

class btCollisionShape;
class btTriangleMesh;

namespace engine::solver {

/// How far, and which way, a shape must move to leave another.
struct Penetration {
  Vec3 normal{0, 1, 0};
  float depth = 0;
};

/// A solid or a surface round its own origin, in world units.
class Shape {
 public:
  static std::unique_ptr<Shape> Box(Vec3 size);
  static std::unique_ptr<Shape> Sphere(float radius);
  /// `height` includes the caps; `axis` is 0, 1 or 2 for x, y or z.
  static std::unique_ptr<Shape> Capsule(float radius, float height, int axis);
  static std::unique_ptr<Shape> Hull(std::span<const Vec3> points);
  static std::unique_ptr<Shape> Triangles(std::span<const Vec3> points,
                                          std::span<const std::uint32_t> indices);

  explicit Shape(std::unique_ptr<btCollisionShape> shape, std::unique_ptr<btTriangleMesh> triangles);
  ~Shape();

  Extent ExtentAt(const Pose& pose) const;
  /// Nothing when the segment misses, or starts inside a solid. Triangles are hit from both sides.
  std::optional<Crossing> Cross(const Pose& pose, const Segment& segment) const;
  /// The deepest overlap with another shape. Two sets of triangles never overlap.
  std::optional<Penetration> Penetrate(const Pose& pose, const Shape& other, const Pose& otherPose) const;
  /// Like `Penetrate`, but quicker for not asking how deep.
  bool Overlaps(const Pose& pose, const Shape& other, const Pose& otherPose) const;

  btCollisionShape& Native() const { return *shape_; }

 private:
  std::unique_ptr<btTriangleMesh> triangles_;
  std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace engine::solver
