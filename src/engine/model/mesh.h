#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value_type.h"

namespace engine {

/// How a vertex answers light, on top of what its material does. Each value runs from 0 to 1.
struct Finish {
  float gloss = 0;  // strength of the sun's highlight and the sky's reflection
  float glow = 0;   // share of the colour that shows whatever the light
};

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
  /// The slot of see-through parts, whose vertex alpha is their opacity.
  static constexpr std::string_view kGlass = "glass";

  std::string slot;  // names the material that a renderer gives it; empty for the main one
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  Vec3 boundsMin{0};  // of its triangles, measured by `Mesh::Commit`
  Vec3 boundsMax{0};
};

/// Triangles of one sub-mesh that lie together, and the box around them: a long mesh is drawn only where
/// it can show, a segment at a time.
struct Segment {
  std::uint32_t subMesh = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  Vec3 boundsMin{0};
  Vec3 boundsMax{0};
};

/// Triangles in memory. A front face is clockwise, so `cross(b - a, c - a)` points out of it.
/// A closed, convex part of a sub-mesh, by the corners that outline it: what stands wholly behind it is
/// hidden.
struct Core {
  std::vector<Vec3> points;
  std::uint32_t subMesh = 0;
  Vec3 middle{0};  // with `radius`, a ball around the points
  float radius = 0;
};

struct Mesh : Asset {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;  // (0, 0) is a picture's lower left
  std::vector<Color> colors;
  std::vector<Finish> finishes;
  std::vector<std::uint32_t> indices;
  std::vector<SubMesh> subMeshes;
  std::vector<Segment> segments;  // by sub-mesh; a sub-mesh without any is drawn whole
  std::vector<Core> cores;

  Vec3 boundsMin{0};
  Vec3 boundsMax{0};
  std::uint32_t version = 0;  // tells those who keep a copy that the mesh has changed

  /// Where it is set, drawn in place of the mesh wherever the eye is above `undersidesTop`, from where the
  /// two look the same: the mesh without its undersides.
  std::shared_ptr<const Mesh> fromAbove;
  float undersidesTop = 0;
  /// Where it is set, drawn in place of the mesh wherever the mesh stands further than `farFrom` from the
  /// eye, in its own units and as the usual lens sees it: a simpler model that looks the same from there.
  /// Shadows are still cast by the mesh.
  std::shared_ptr<const Mesh> far;
  float farFrom = 0;

  /// Call after filling or changing the lists. Completes what is missing (smooth normals, zero uvs,
  /// white, matte, one sub-mesh), measures the bounds of the whole and of each sub-mesh and raises the
  /// version. Throws on a bad index.
  void Commit();
  /// Where the mesh reaches further than two `side`s across and has triangles enough, sorts each sub-mesh's
  /// triangles into squares of `side` across, seen from above, and makes a segment of each. Sub-meshes that
  /// can be see-through keep their order and have none, as the order of their triangles shows. Call after
  /// `Commit`, which drops them.
  void CutIntoSegments(float side);

  /// Makes `fromAbove`: a copy without the triangles that face straight down, which show only to an eye
  /// below them, as the bottoms of most props do. It keeps the sub-meshes and the cores. Call after `Commit`.
  void CopyWithoutUndersides();

  std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
