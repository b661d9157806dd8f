#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine::model {

struct PathPoint {
  Vec3 at{0};
  Vec2 radius{0};      // of a tube here: sideways and upward
  float rounding = 0;  // radius of the arc that takes this corner's place
};

/// A line through points: the outline, profile or spine of a shape.
struct Path {
  std::vector<PathPoint> points;
  bool closed = false;

  /// Unit directions of travel into and out of a point; at an open end both are its one segment's.
  Vec3 Arriving(std::size_t index) const;
  Vec3 Leaving(std::size_t index) const;

  /// Without the points that lie on the one before.
  Path Distinct() const;
  /// With each corner replaced by an arc of its `rounding`, or as much of it as there is room for.
  Path Rounded(int stepsPerQuarterTurn) const;
  /// A smooth curve through the same points.
  Path Curved(int stepsPerSegment) const;
};

/// Metres along the path, its closing segment included.
float Length(const Path& path);

/// How many segments an arc of this many radians takes.
int ArcSteps(float angle, int stepsPerQuarterTurn);

/// The offset that keeps a distance of one from two lines that meet, given their unit normals.
Vec3 Mitre(Vec3 normalBefore, Vec3 normalAfter);

}  // namespace engine::model
