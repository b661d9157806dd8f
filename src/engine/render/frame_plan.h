#pragma once

#include <cfloat>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/layers.h"
#include "engine/model/mesh.h"
#include "engine/render/atmosphere.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

// What is to be drawn, as plain data: the scene writes it and the graphics device reads it.

namespace engine {

/// Screen points, from the lower left to the upper right.
struct ScreenArea {
  Vec2 min{FLT_MAX};
  Vec2 max{-FLT_MAX};

  bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
  bool Touches(const ScreenArea& other) const;
  ScreenArea Joined(const ScreenArea& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  ScreenArea Joined(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
};

inline bool ScreenArea::Touches(const ScreenArea& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

/// One sub-mesh, or one segment of it, at one place.
struct MeshDraw {
  static constexpr uint32_t kWhole = UINT32_MAX;

  std::shared_ptr<const Mesh> mesh;
  uint32_t subMesh = 0;
  const Material* material = nullptr;
  Mat4 toWorld{1};
  Extent extent;
  int layer = 0;
  uint32_t segment = kWhole;  // of the mesh's segments, or all of the sub-mesh

  uint32_t FirstIndex() const;
  uint32_t IndexCount() const;
};

inline uint32_t MeshDraw::FirstIndex() const {
  return segment == kWhole ? mesh->subMeshes[subMesh].firstIndex : mesh->segments[segment].firstIndex;
}

inline uint32_t MeshDraw::IndexCount() const {
  return segment == kWhole ? mesh->subMeshes[subMesh].indexCount : mesh->segments[segment].indexCount;
}

struct SunPlan {
  Vec3 towards{0, 1, 0};
  Vec3 light{0};  // linear
  float shadowStrength = 0;

  bool operator==(const SunPlan&) const = default;
};

struct LampPlan {
  static constexpr size_t kMost = 4;

  Vec3 place{0};
  Vec3 aim{0, 0, 1};
  Vec3 light{0};  // linear
  float range = 1;
  float cone = 360;  // degrees from edge to edge

  bool operator==(const LampPlan&) const = default;
};

/// A picture projected down the y axis of a box onto the solid meshes inside it.
struct MarkPlan {
  Mat4 boxToWorld{1};  // the box runs from -1 to 1
  DrawList::Style style;
  Color color;
  LayerMask layers;
};

/// Something see-through: a mesh, or else a run of the view's painted batches.
struct BlendedDraw {
  int order = 0;
  float distance = 0;
  std::optional<MeshDraw> mesh;
  size_t firstBatch = 0;
  size_t endBatch = 0;
};

struct ShadowPlan {
  /// Texels across the circle in which shadows fall, and that a map which follows the eye moves at a time.
  static constexpr int kCircleSide = 1536;
  static constexpr int kStep = 32;
  /// Room for that circle wherever the map steps.
  static constexpr int kMapSide = kCircleSide + 2 * (kStep * 3 / 4);

  Mat4 toClip{1};
  Frustum reach{Mat4(1)};
  float texelSize = 0;  // in world units
  /// Where shadows fall, fading out towards the edge: a circle about this point of the map, whose radius is
  /// the map's half width over `circleScale`. The map moves in steps, the circle smoothly with the eye.
  Vec2 circleMiddle{0};
  float circleScale = 1;
  std::vector<MeshDraw> casters;
  /// Casters within the map whose shadows fall outside the view. They need not be drawn, but what they left
  /// in the map while they stood still may stay there.
  std::vector<MeshDraw> unseenCasters;

  /// Whether shadows can fall within the extent, which neither casts one nor has one cast on it otherwise:
  /// it lies within the map and comes within the circle.
  bool Reaches(const Extent& extent) const;
};

struct ViewPlan {
  View view;
  Atmosphere atmosphere;
  float cloudDrift = 0;             // turns
  std::optional<Color> background;  // in place of the sky and the fog
  SunPlan sun;
  std::optional<ShadowPlan> shadow;
  std::vector<LampPlan> lamps;
  std::vector<MeshDraw> solids;
  std::vector<MarkPlan> marks;
  std::vector<BlendedDraw> blended;  // in drawing order
  DrawList painted;
};

}  // namespace engine
