#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// How a spline gets from one control point to the next.
enum class Interpolation { Linear, Smooth };

/// A place on a path, with the unit directions along it and above it.
struct PathPoint {
  Vec3 position{0};
  Vec3 tangent{0, 0, 1};
  Vec3 up{0, 1, 0};
};

/// The measured line through a list of points.
class SplinePath {
 public:
  SplinePath() = default;
  /// Only the position and the up direction of each control point are read.
  SplinePath(std::span<const PathPoint> controls, bool closed, Interpolation interpolation);

  float Length() const { return distances_.empty() ? 0 : distances_.back(); }
  /// Clamps to the ends.
  PathPoint AtDistance(float distance) const;
  /// The middle, by length, of the segment that starts at a control point.
  Vec3 MiddleOfSegment(size_t segment) const;

 private:
  std::vector<PathPoint> samples_;
  std::vector<float> distances_;  // from the start to each sample
};

}  // namespace engine
