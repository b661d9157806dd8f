#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine::model {

/// The surface of one shape while it is being made: loose triangles, grouped into flat faces.
struct Solid {
  struct Corner {
    Vec3 at{0};
    Vec2 uv{0};
    Color color = kWhite;
    int face = 0;
  };
  using Ring = std::vector<Vec3>;

  std::vector<Corner> corners;  // three for each triangle
  std::vector<int> faceRows;    // for each face, the step along a tube or profile that it belongs to
  bool hasUvs = false;

  /// Adds a convex face. Corners that coincide are fine.
  void AddFace(std::span<const Corner> outline, int row = 0);
  void AddFace(const Ring& outline, int row = 0);
  /// Adds a face that is cut into triangles already.
  void AddTriangles(std::span<const Vec3> points);
  /// Skins rings of equally many points. They turn from +x to +y when they follow each other along +z.
  void AddSkin(std::span<const Ring> rings, bool closedRings = true);

  /// Keeps the outside out, also when the matrix mirrors.
  void Transform(const Mat4& matrix);

 private:
  void AddTriangle(Corner a, Corner b, Corner c);
};

}  // namespace engine::model
