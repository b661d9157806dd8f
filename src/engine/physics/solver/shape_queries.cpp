/*
 * Answers ray, depth and overlap queries by moving the question into the space of one shape, which
 * then stands at the origin, and turning the normal back to the world at the end. Boxes have exact
 * tests for rays and overlaps, other convex pairs go through Bullet's GJK and EPA, and a surface
 * hands its triangles to a callback that keeps the best so far. The casts to Bullet's concrete
 * types are unchecked, so they rely on the mesh or box check that comes before them.
 */
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <cmath>

#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/shape.h"

namespace engine::solver {
namespace {

bool IsBox(const btCollisionShape& shape) { return shape.getShapeType() == BOX_SHAPE_PROXYTYPE; }

Vec3 HalfSize(const btCollisionShape& box) {
  // Bullet stores a box's half size less its margin, so the margin has to be added back to get the
  // true faces.
  return FromBullet(static_cast<const btBoxShape&>(box).getHalfExtentsWithMargin());
}

const btConvexShape& AsConvex(const btCollisionShape& shape) {
  return static_cast<const btConvexShape&>(shape);
}

/// The overlap of a convex shape with another that stands at the origin.
std::optional<Penetration> PenetrateConvex(const btConvexShape& shape, const btTransform& at,
                                           const btConvexShape& other) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depths;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = at;
  input.m_transformB.setIdentity();
  btPointCollector closest;
  btGjkPairDetector(&shape, &other, &simplex, &depths).getClosestPoints(input, closest, nullptr);
  // A negative distance is an overlap: -0.02 becomes a depth of 0.02. The normal points from the
  // other shape towards this one, so moving this shape along it by the depth parts the two.
  if (!closest.m_hasResult || closest.m_distance >= 0) return {};
  return Penetration{FromBullet(closest.m_normalOnBInWorld), -closest.m_distance};
}

/// Finds the triangle that a convex shape is deepest in.
class DeepestTriangle : public btTriangleCallback {
 public:
  // The bounds are worked out once, in the surface's space. They serve both to query the tree and
  // to filter the triangles it offers.
  DeepestTriangle(const btConvexShape& shape, const btTransform& at) : shape_(shape), at_(at) {
    shape.getAabb(at, min, max);
  }

  void processTriangle(btVector3* corners, int, int) override {
    // The tree's bounds are coarse: it also offers the floor just below.
    if (!TestTriangleAgainstAabb2(corners, min, max)) return;
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet's default margin would thicken the triangle and report shapes that merely hover close
    // to it.
    triangle.setMargin(0);
    const auto found = PenetrateConvex(shape_, at_, triangle);
    if (found && (!deepest || found->depth > deepest->depth)) deepest = found;
  }

  btVector3 min;
  btVector3 max;
  std::optional<Penetration> deepest;

 private:
  const btConvexShape& shape_;
  // Both references belong to the caller, so the transform and the shape must outlive the search.
  const btTransform& at_;
};

/// Finds the first triangle on a segment.
class FirstTriangle : public btTriangleRaycastCallback {
 public:
  explicit FirstTriangle(const Segment& segment)
      : btTriangleRaycastCallback(ToBullet(segment.origin), ToBullet(segment.At(segment.length))),
        length_(segment.length) {}

  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    first = Crossing{fraction * length_, FromBullet(normal)};
    // Returning the fraction shortens the ray, so Bullet reports a later triangle only if it is
    // nearer. The last report is therefore the first triangle along the segment.
    return fraction;
  }

  std::optional<Crossing> first;

 private:
  float length_;
};

// Bullet's own ray test is off by decimetres on a large box.
std::optional<Crossing> CrossBox(Vec3 half, const Segment& segment) {
  const Passage passage = Pass(segment, {-half, half});
  // The box is met at or after the origin, so a negative entry can only mean that the segment
  // starts inside.
  if (!passage.meets || passage.enter < 0) return {};
  Vec3 normal{0};
  // The normal faces against the travel: moving towards positive x enters through the face at the
  // minimum, whose normal is -1.
  normal[passage.axis] = segment.direction[passage.axis] > 0 ? -1 : 1;
  return Crossing{passage.enter, normal};
}

std::optional<Crossing> CrossConvex(const btConvexShape& shape, const Segment& segment) {
  // A sphere of radius zero is a point, which turns Bullet's convex cast into a ray test.
  const btSphereShape point(0);
  const btTransform from = ToBullet(Pose{segment.origin});
  const btTransform& origin = btTransform::getIdentity();
  btVoronoiSimplexSolver simplex;
  btConvexCast::CastResult result;
  const bool hit =
      btGjkConvexCast(&point, &shape, &simplex)
          .calcTimeOfImpact(from, ToBullet(Pose{segment.At(segment.length)}), origin, origin, result);
  // A start inside the solid has to count as a miss, so the point is also tested for overlap where
  // it sets out.
  if (!hit || PenetrateConvex(point, from, shape)) return {};
  return Crossing{result.m_fraction * segment.length, FromBullet(result.m_normal)};
}

std::optional<Crossing> CrossTriangles(btBvhTriangleMeshShape& surface, const Segment& segment) {
  FirstTriangle search(segment);
  surface.performRaycast(&search, search.m_from, search.m_to);
  return search.first;
}

/// The separating-axis test of a box at `pose` against another at the origin.
bool BoxesOverlap(Vec3 half, const Pose& pose, Vec3 otherHalf) {
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  const glm::mat3 otherAxes(1);
  const auto separates = [&](Vec3 axis) {
    // A vector times a matrix gives the axis in the turned box's own coordinates, where its half
    // size applies. Two upright unit cubes 1 apart along x reach 0.5 + 0.5 = 1, so they touch and
    // count as overlapping. The small allowance covers the zero axis that the cross product of
    // parallel edges gives, which must not separate anything.
    const float reach = glm::dot(half, glm::abs(axis * axes)) + glm::dot(otherHalf, glm::abs(axis));
    return std::abs(glm::dot(pose.position, axis)) > reach + 1e-6f;
  };
  // One axis with a gap proves the boxes apart. The candidates are the three face normals of each
  // box and the nine cross products of their edges.
  for (int i = 0; i < 3; ++i) {
    if (separates(axes[i]) || separates(otherAxes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(axes[i], otherAxes[j]))) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Crossing> Shape::Cross(const Pose& pose, const Segment& segment) const {
  // Poses have no scale, so the length, and the distance found along it, are the same in both
  // spaces. Only the normal needs turning back.
  const Segment local{pose.ToLocal(segment.origin), glm::conjugate(pose.rotation) * segment.direction,
                      segment.length};
  std::optional<Crossing> crossing;
  if (triangles_) {
    crossing = CrossTriangles(static_cast<btBvhTriangleMeshShape&>(*shape_), local);
  } else {
    crossing = IsBox(*shape_) ? CrossBox(HalfSize(*shape_), local) : CrossConvex(AsConvex(*shape_), local);
  }
  if (crossing) crossing->normal = pose.rotation * crossing->normal;
  return crossing;
}

std::optional<Penetration> Shape::Penetrate(const Pose& pose, const Shape& other,
                                            const Pose& otherPose) const {
  if (triangles_ && other.triangles_) return {};
  if (triangles_) {
    // The code below expects this shape to be convex, so the roles are swapped. The call goes just
    // one level deep, because two surfaces have already returned. The normal is reversed so that
    // it still moves this shape and not the other.
    const auto reverse = other.Penetrate(otherPose, *this, pose);
    return reverse ? std::optional(Penetration{-reverse->normal, reverse->depth}) : std::nullopt;
  }
  // Puts this shape in the space of the other, which therefore needs no transform of its own.
  const btTransform at = ToBullet(otherPose.ToLocal(pose));
  std::optional<Penetration> found;
  if (other.triangles_) {
    DeepestTriangle search(AsConvex(*shape_), at);
    static_cast<const btConcaveShape&>(*other.shape_).processAllTriangles(&search, search.min, search.max);
    found = search.deepest;
  } else {
    found = PenetrateConvex(AsConvex(*shape_), at, AsConvex(*other.shape_));
  }
  if (found) found->normal = otherPose.rotation * found->normal;
  return found;
}

bool Shape::Overlaps(const Pose& pose, const Shape& other, const Pose& otherPose) const {
  if (IsBox(*shape_) && IsBox(*other.shape_)) {
    return BoxesOverlap(HalfSize(*shape_), otherPose.ToLocal(pose), HalfSize(*other.shape_));
  }
  // Only pairs of boxes have the short cut; other pairs pay for the full depth search.
  return Penetrate(pose, other, otherPose).has_value();
}

}  // namespace engine::solver
