/*
 * Collects loose triangles under numbered faces. Each face pushes its row first, and AddTriangle
 * then stamps its corners with the newest index, so that order must hold. Outlines are cut into
 * fans from their first point.
 */
#include "engine/model/solid.h"

#include <array>
#include <utility>

namespace engine::model {

void Solid::AddTriangle(Corner a, Corner b, Corner c) {
  // Lets callers repeat points, as in a ring shrunk to a tip. A face may thus end up with a row
  // but no triangles.
  if (a.at == b.at || b.at == c.at || c.at == a.at) return;
  a.face = b.face = c.face = static_cast<int>(faceRows.size()) - 1;
  corners.insert(corners.end(), {a, b, c});
}

void Solid::AddFace(std::span<const Corner> outline, int row) {
  faceRows.push_back(row);
  for (std::size_t i = 2; i < outline.size(); ++i) AddTriangle(outline[0], outline[i - 1], outline[i]);
}

void Solid::AddFace(const Ring& outline, int row) {
  faceRows.push_back(row);
  for (std::size_t i = 2; i < outline.size(); ++i) AddTriangle({outline[0]}, {outline[i - 1]}, {outline[i]});
}

void Solid::AddTriangles(std::span<const Vec3> points) {
  faceRows.push_back(0);
  for (std::size_t i = 2; i < points.size(); i += 3)
    AddTriangle({points[i - 2]}, {points[i - 1]}, {points[i]});
}

void Solid::AddSkin(std::span<const Ring> rings, bool closedRings) {
  for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
    const Ring& near = rings[row];
    const Ring& far = rings[row + 1];
    // An open ring of five points gives four quads; a closed one gives five, the last wrapping
    // round to point 0.
    for (std::size_t i = 0; i < near.size() - (closedRings ? 0 : 1); ++i) {
      const std::size_t next = (i + 1) % near.size();
      const std::array<Corner, 4> quad{{{near[i]}, {near[next]}, {far[next]}, {far[i]}}};
      AddFace(quad, static_cast<int>(row));
    }
  }
}

void Solid::Transform(const Mat4& matrix) {
  for (Corner& corner : corners) corner.at = Vec3(matrix * Vec4(corner.at, 1));
  if (glm::determinant(matrix) >= 0) return;
  for (std::size_t i = 2; i < corners.size(); i += 3) std::swap(corners[i - 1], corners[i]);
}

}  // namespace engine::model
