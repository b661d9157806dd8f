#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/model/mesh.h"
#include "engine/render/view.h"

namespace engine {

/// A coarse picture of what hides what in a perspective view. Solids known to be convex are drawn into
/// cells of the screen, only where one covers a cell wholly, each at the farthest depth it reaches. What lies
/// wholly behind them is hidden, so that neither the driver nor the renderer's threads need see it. It errs
/// only on the side of showing: nothing it hides could show a single pixel.
class Occlusion {
 public:
  /// Screen points across a cell.
  static constexpr float kCellSide = 8;

  explicit Occlusion(const View& view);

  /// A closed convex solid placed in the world.
  void AddSolid(const Core& core, const Mat4& toWorld);
  bool Hides(const Extent& extent) const;

 private:
  /// Where a point of the world falls, in cells from the view's lower left corner, and its depth before the
  /// eye; or nothing when it lies behind the near plane.
  std::optional<Vec3> InCells(const Mat4& toClip, Vec3 point) const;

  Mat4 toClip_;
  Vec2 cellsPerClip_;  // cells from the middle of the view to its edges
  float nearClip_;
  float pixelsPerSlope_;  // across, for a depth of one
  glm::ivec2 cells_;
  std::vector<float> depths_;  // of each cell, the farthest that a solid covering it wholly reaches
  bool empty_ = true;
};

}  // namespace engine
