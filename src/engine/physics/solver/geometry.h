#pragma once

#include "engine/core/math.h"

namespace engine {

/// A position and a rotation, without scale.
struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};

  Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
  Pose ToWorld(const Pose& pose) const { return {ToWorld(pose.position), rotation * pose.rotation}; }
  Pose ToLocal(const Pose& pose) const {
    return {ToLocal(pose.position), glm::conjugate(rotation) * pose.rotation};
  }
};

}  // namespace engine

namespace engine::solver {

/// A box along the world's axes.
struct Extent {
  Vec3 min{0};
  Vec3 max{0};

  Extent Grown(float margin) const { return {min - margin, max + margin}; }
  bool Touches(const Extent& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
           min.y <= other.max.y && max.y >= other.min.y;
  }
};

/// A stretch of a straight line.
struct Segment {
  Vec3 origin{0};
  Vec3 direction{0, -1, 0};  // unit length
  float length = 0;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Where a segment meets a surface.
struct Crossing {
  float distance = 0;
  Vec3 normal{0, 1, 0};
};

/// The part of a segment's line that lies in a box.
struct Passage {
  float enter = 0;  // negative when the segment starts inside
  int axis = 0;     // of the face that it enters through
  bool meets = false;
};

Passage Pass(const Segment& segment, const Extent& box);

}  // namespace engine::solver
