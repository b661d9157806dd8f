/*
 * Turns an eye, a rotation and a lens into projections, screen points and culling tests.
 * View::HalfSpan is the shared measure behind framing and both screen conversions, and has to
 * agree with the perspective matrix that ToClip builds straight from the field of view. Frustum
 * takes its planes from such a clip matrix and tests the upright boxes of Extent against them.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// The absolute values of the matrix's columns add up the farthest reach along each world axis: a
// cube with a half of 1, turned by 45 degrees about y, gets half.x = 0.71 + 0.71 = 1.41.
Extent Extent::Around(Vec3 min, Vec3 max, const Mat4& toWorld) {
  const Vec3 half = (max - min) * 0.5f;
  return {Vec3(toWorld * Vec4(min + half, 1)), glm::abs(Vec3(toWorld[0])) * half.x +
                                                   glm::abs(Vec3(toWorld[1])) * half.y +
                                                   glm::abs(Vec3(toWorld[2])) * half.z};
}

std::array<Vec3, 8> Extent::Corners() const {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = middle + half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
  return corners;
}

bool Extent::Touches(const Extent& other) const {
  return glm::all(glm::lessThanEqual(glm::abs(middle - other.middle), half + other.half));
}

Extent Extent::Joined(const Extent& other) const {
  const Vec3 min = glm::min(Min(), other.Min());
  const Vec3 max = glm::max(Max(), other.Max());
  return {(min + max) * 0.5f, (max - min) * 0.5f};
}

float Extent::DistanceTo(Vec3 point) const {
  return glm::length(glm::max(glm::abs(point - middle) - half, Vec3(0)));
}

Frustum::Frustum(const Mat4& toClip) {
  // A point is inside when -w <= x <= w, and likewise for y and z, which gives two planes per row.
  // They stay unnormalised, since Touches needs only the sign.
  const Mat4 rows = glm::transpose(toClip);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Extent& extent) const {
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    // Tests the box's farthest corner along the normal. A box that is outside, but not wholly
    // behind one single plane, still passes, so culling may keep too much.
    return glm::dot(normal, extent.middle) + glm::dot(glm::abs(normal), extent.half) + plane.w >= 0;
  });
}

View View::Framing(std::span<const Vec3> points, float yaw, float pitch, Lens lens, Vec2 size) {
  constexpr float kMargin = 1.06f;
  View view{.rotation = FromAngles({pitch, yaw, 0}), .lens = lens, .size = size};
  if (points.empty()) return view;
  // Each side of the picture is a plane, pushed out until it touches the outermost point.
  const Vec2 slope = lens.orthographic ? Vec2(0) : view.HalfSpan(1) / kMargin;
  Vec3 low(FLT_MAX), high(-FLT_MAX);
  for (const Vec3& point : points) {
    const Vec3 seen = glm::conjugate(view.rotation) * point;
    low = glm::min(low, seen + Vec3(slope * seen.z, 0));
    high = glm::max(high, seen - Vec3(slope * seen.z, 0));
  }
  const Vec2 half = Vec2(high - low) / 2.f;
  float depth = low.z - 100;  // leaves room for what rises beside the points
  if (lens.orthographic) {
    view.lens.halfHeight = std::max({half.y, half.x * size.y / size.x, 0.01f}) * kMargin;
  } else {
    // A single point at z = 10 gives half = -10 * slope and so a depth of 10, the point itself;
    // the second bound then pulls the eye back to 9.99.
    depth = std::min(-std::max(half.x / slope.x, half.y / slope.y), low.z - 0.01f);
  }
  view.eye = view.rotation * Vec3(Vec2(low + high) / 2.f, depth);
  view.lens.nearClip = (low.z - depth) * 0.1f;
  view.lens.farClip = std::max(lens.farClip, (high.z - depth) * 1.1f);
  return view;
}

Mat4 View::ToClip() const {
  // The left-handed projections are the one flip between our space and OpenGL's.
  const Vec2 half = HalfSpan(lens.nearClip);
  const Mat4 projection = lens.orthographic
                              ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip)
                              : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), size.x / size.y,
                                                      lens.nearClip, lens.farClip);
  return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);
}

Vec2 View::HalfSpan(float depth) const {
  const float half =
      lens.orthographic ? lens.halfHeight : depth * std::tan(glm::radians(lens.fieldOfView) / 2);
  return {half * size.x / size.y, half};
}

Vec3 View::WorldToScreen(Vec3 world) const {
  const Vec3 seen = glm::conjugate(rotation) * (world - eye);
  const Vec2 half = HalfSpan(seen.z);
  // In perspective the span is zero at the eye's own depth, so the division is replaced by the
  // middle of the picture.
  const Vec2 offset = half.y == 0 ? Vec2(0) : Vec2(seen) / half;
  return {origin + size * (offset * 0.5f + 0.5f), seen.z};
}

Vec3 View::ScreenToWorld(Vec3 screen) const {
  const Vec2 offset = (Vec2(screen) - origin) / size * 2.f - 1.f;
  return eye + rotation * Vec3(offset * HalfSpan(screen.z), screen.z);
}

}  // namespace engine
