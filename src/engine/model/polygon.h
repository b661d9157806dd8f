#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine::model {

using Outline = std::vector<Vec2>;

/// A flat area. The first outline is its edge and the others are holes; each has the area on its left.
class Polygon {
 public:
  /// The outlines may run in either direction.
  explicit Polygon(std::vector<Outline> edgeAndHoles);

  const std::vector<Outline>& Outlines() const { return outlines; }

  /// Shrunk by a distance all round, point for point.
  Polygon Inset(float distance) const;

  /// Covers the area with triangles: three points each, running the same way as the edge.
  std::vector<Vec2> Triangles() const;

 private:
  std::vector<Outline> outlines;
};

}  // namespace engine::model
