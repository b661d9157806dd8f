#pragma once

#include <vector>

#include "engine/model/mesh.h"

namespace engine {

struct HillShape {
  Vec2 flat{200, 200};  // the level area in the middle, along x and z
  float rim = 220;      // how far the hills reach beyond it
  float height = 55;    // of the highest, which stand at the outside
  float spacing = 90;   // from one top to the next
  int seed = 1;
};

/// Level ground ringed by hills, as a grid of heights around the origin.
class Hills {
 public:
  explicit Hills(const HillShape& shape);

  Vec3 Size() const;
  /// On the very triangles of the mesh; beyond the edge, the edge's height.
  float HeightAt(Vec2 point) const;
  /// How far outside the level area a point lies, from 0 to 1 at the rim.
  float Outwardness(Vec2 point) const;
  /// With the slots "ground" (the level area and its meadows), "two" (high ground), "cliff" (steep faces)
  /// and "bottom" (the hollows between hills).
  Mesh BuildMesh() const;

 private:
  float Noise(Vec2 point) const;
  float Shaped(Vec2 point) const;
  Vec3 Corner(size_t column, size_t row) const;

  HillShape shape_;
  std::vector<float> columns_;  // the x of each grid line
  std::vector<float> rows_;     // the z of each grid line
};

}  // namespace engine
