/*
 * Builds Bullet collision shapes from plain sizes and points, and measures their bounds at a pose.
 * The factories bring their input into the form Bullet expects, then hand ownership to a Shape.
 * Only a triangle surface also brings a mesh, and the presence of that mesh is what tells a
 * surface from a solid in the queries.
 */
#include "engine/physics/solver/shape.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/solver/convert.h"

namespace engine::solver {
namespace {

constexpr float kSmallest = 0.001f;  // keeps a flattened shape from dividing by zero
constexpr float kSkin = 0.01f;
constexpr std::size_t kMostHullPoints = 48;

std::unique_ptr<Shape> Solid(std::unique_ptr<btCollisionShape> shape) {
  return std::make_unique<Shape>(std::move(shape), nullptr);
}

}  // namespace

Shape::Shape(std::unique_ptr<btCollisionShape> shape, std::unique_ptr<btTriangleMesh> triangles)
    : triangles_(std::move(triangles)), shape_(std::move(shape)) {}

Shape::~Shape() = default;

std::unique_ptr<Shape> Shape::Box(Vec3 size) {
  // Bullet takes half sizes, so a side of 2 becomes 1. The lower limit applies to each axis after
  // the halving.
  return Solid(std::make_unique<btBoxShape>(ToBullet(glm::max(size / 2.f, kSmallest))));
}

std::unique_ptr<Shape> Shape::Sphere(float radius) {
  return Solid(std::make_unique<btSphereShape>(std::max(radius, kSmallest)));
}

std::unique_ptr<Shape> Shape::Capsule(float radius, float height, int axis) {
  radius = std::max(radius, kSmallest);
  // Bullet measures a capsule between the centres of its caps: radius 0.5 and height 2 leave a
  // shaft of 1. A height below the diameter leaves 0, which is a sphere.
  const float shaft = std::max(height - 2 * radius, 0.f);
  if (axis == 0) return Solid(std::make_unique<btCapsuleShapeX>(radius, shaft));
  if (axis == 1) return Solid(std::make_unique<btCapsuleShape>(radius, shaft));
  return Solid(std::make_unique<btCapsuleShapeZ>(radius, shaft));
}

std::unique_ptr<Shape> Shape::Hull(std::span<const Vec3> points) {
  auto hull = std::make_unique<btConvexHullShape>();
  // No margin during the reduction, so that the outline follows the points themselves and the skin
  // is added just once, at the end.
  hull->setMargin(0);
  for (const Vec3& point : points) hull->addPoint(ToBullet(point), false);
  if (points.size() > kMostHullPoints) {
    btShapeHull outline(hull.get());
    // If no outline can be built, the hull keeps all its points.
    if (outline.buildHull(0)) {
      hull = std::make_unique<btConvexHullShape>(*outline.getVertexPointer(), outline.numVertices());
    }
  }
  hull->setMargin(kSkin);
  // The points went in without updating the bounds, and the bounds include the margin, so this has
  // to come last.
  hull->recalcLocalAabb();
  return Solid(std::move(hull));
}

std::unique_ptr<Shape> Shape::Triangles(std::span<const Vec3> points,
                                        std::span<const std::uint32_t> indices) {
  auto triangles = std::make_unique<btTriangleMesh>();
  // Duplicates are kept, because merging them would shift the positions that the indices refer to.
  for (const Vec3& point : points) triangles->findOrAddVertex(ToBullet(point), false);
  // One or two indices left over at the end are ignored: 7 indices make two triangles.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    triangles->addTriangleIndices(static_cast<int>(indices[i]), static_cast<int>(indices[i + 1]),
                                  static_cast<int>(indices[i + 2]));
  }
  // The Bullet shape only points to the mesh, so the Shape must own both. It declares the mesh
  // first, which destroys it last.
  auto surface = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  return std::make_unique<Shape>(std::move(surface), std::move(triangles));
}

Extent Shape::ExtentAt(const Pose& pose) const {
  btVector3 min;
  btVector3 max;
  shape_->getAabb(ToBullet(pose), min, max);
  return {FromBullet(min), FromBullet(max)};
}

}  // namespace engine::solver
