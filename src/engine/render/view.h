#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace engine {

/// An upright box in the world: what culling knows of an object.
struct Extent {
  Vec3 middle{0};
  Vec3 half{0};

  /// The smallest upright box around the box from `min` to `max` once it has been moved by `toWorld`.
  static Extent Around(Vec3 min, Vec3 max, const Mat4& toWorld);
  Vec3 Min() const { return middle - half; }
  Vec3 Max() const { return middle + half; }
  std::array<Vec3, 8> Corners() const;
  bool Touches(const Extent& other) const;
  Extent Joined(const Extent& other) const;
  float DistanceTo(Vec3 point) const;
};

/// The space that a projection sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& toClip);
  bool Touches(const Extent& extent) const;

 private:
  std::array<Vec4, 6> planes_;
};

/// How a camera projects the world.
struct Lens {
  float fieldOfView = 55;  // degrees from the bottom to the top
  bool orthographic = false;
  float halfHeight = 5;  // what an orthographic lens sees above its middle
  float nearClip = 0.3f;
  float farClip = 600;

  bool operator==(const Lens&) const = default;
};

/// Where a picture of the world is taken from and where it goes. Screen points are pixels from the lower
/// left.
struct View {
  Vec3 eye{0};
  Quat rotation = kNoRotation;
  Lens lens;
  Vec2 origin{0};
  Vec2 size{1};

  /// Looks in the given direction, from just far enough to see all the points.
  static View Framing(std::span<const Vec3> points, float yaw, float pitch, Lens lens, Vec2 size);

  Vec3 Right() const { return rotation * kRight; }
  Vec3 Up() const { return rotation * kUp; }
  Vec3 Forward() const { return rotation * kForward; }
  Mat4 ToClip() const;
  /// Half the width and height of what is seen at a depth.
  Vec2 HalfSpan(float depth) const;
  /// The third value is the depth before the eye, in world units; it is negative behind it.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
};

}  // namespace engine
