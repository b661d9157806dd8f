#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The corners of the smallest convex outline around the points, turning anticlockwise.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull;
  const auto addFrom = [&](auto first, auto last, size_t keep) {
    for (auto point = first; point != last; ++point) {
      while (hull.size() > keep && Cross(hull.back() - hull[hull.size() - 2], *point - hull.back()) <= 0)
        hull.pop_back();
      hull.push_back(*point);
    }
    hull.pop_back();
  };
  addFrom(points.begin(), points.end(), 1);
  addFrom(points.rbegin(), points.rend(), hull.size() + 1);
  return hull;
}

/// Where the line at height `y` crosses a convex outline: from the lowest to the highest x within it.
std::pair<float, float> Across(const std::vector<Vec2>& hull, float y) {
  float from = kInfinity, to = -kInfinity;
  for (size_t edge = 0; edge < hull.size(); ++edge) {
    const Vec2 a = hull[edge], b = hull[(edge + 1) % hull.size()];
    if ((a.y > y) == (b.y > y) && a.y != y) continue;
    const float x = a.y == b.y ? std::min(a.x, b.x) : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    const float otherX = a.y == b.y ? std::max(a.x, b.x) : x;
    from = std::min(from, x);
    to = std::max(to, otherX);
  }
  return {from, to};
}

}  // namespace

Occlusion::Occlusion(const View& view)
    : toClip_(view.ToClip()),
      cellsPerClip_(view.size / (2 * kCellSide)),
      nearClip_(view.lens.nearClip),
      pixelsPerSlope_(view.size.y / 2 / std::tan(glm::radians(view.lens.fieldOfView) / 2)),
      cells_(glm::max(glm::ivec2(glm::ceil(view.size / kCellSide)), 1)),
      depths_(size_t(cells_.x) * size_t(cells_.y), kInfinity) {}

std::optional<Vec3> Occlusion::InCells(const Mat4& toClip, Vec3 point) const {
  const Vec4 clip = toClip * Vec4(point, 1);
  if (!(clip.w > nearClip_)) return std::nullopt;
  return Vec3((Vec2(clip) / clip.w + 1.f) * cellsPerClip_, clip.w);
}

void Occlusion::AddSolid(const Core& core, const Mat4& toWorld) {
  const Mat4 toClip = toClip_ * toWorld;
  // What cannot cover a whole cell anywhere is passed over before its corners are looked at.
  const float scale =
      std::max({Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])), Length(Vec3(toWorld[2]))});
  const float depth = (toClip * Vec4(core.middle, 1)).w, radius = core.radius * scale;
  if (depth - radius > nearClip_ && radius * pixelsPerSlope_ / (depth - radius) < kCellSide * 0.7072f) return;

  std::vector<Vec2> seen;
  seen.reserve(core.points.size());
  float farthest = 0;
  for (const Vec3& corner : core.points) {
    // Reaching behind the near plane, its outline on the screen is not that of its corners.
    const std::optional<Vec3> cell = InCells(toClip, corner);
    if (!cell) return;
    seen.emplace_back(*cell);
    farthest = std::max(farthest, cell->z);
  }
  if (seen.size() < 3) return;
  const std::vector<Vec2> hull = Hull(std::move(seen));
  if (hull.size() < 3) return;
  float low = kInfinity, high = -kInfinity;
  for (const Vec2& point : hull) {
    low = std::min(low, point.y);
    high = std::max(high, point.y);
  }
  // The cell from (x, y) to (x + 1, y + 1) is covered when its four corners are within the outline, which
  // is convex: when it lies within the outline's span across at both its bottom and its top.
  const int fromY = std::max(int(std::ceil(low)), 0), toY = std::min(int(std::floor(high)), cells_.y);
  std::pair<float, float> below = Across(hull, float(fromY));
  for (int y = fromY; y < toY; ++y) {
    const std::pair<float, float> above = Across(hull, float(y + 1));
    const int fromX = std::max(int(std::ceil(std::max(below.first, above.first))), 0);
    const int toX = std::min(int(std::floor(std::min(below.second, above.second))), cells_.x);
    for (int x = fromX; x < toX; ++x) {
      float& cellDepth = depths_[size_t(y) * size_t(cells_.x) + size_t(x)];
      cellDepth = std::min(cellDepth, farthest);
      empty_ = false;
    }
    below = above;
  }
}

bool Occlusion::Hides(const Extent& extent) const {
  if (empty_) return false;
  Vec2 low(kInfinity), high(-kInfinity);
  float nearest = kInfinity;
  for (const Vec3& corner : extent.Corners()) {
    const std::optional<Vec3> cell = InCells(toClip_, corner);
    if (!cell) return false;
    low = glm::min(low, Vec2(*cell));
    high = glm::max(high, Vec2(*cell));
    nearest = std::min(nearest, cell->z);
  }
  // A pixel more all round, for the rounding of the renderer.
  const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(low - 1 / kCellSide)), 0);
  const glm::ivec2 to = glm::min(glm::ivec2(glm::floor(high + 1 / kCellSide)), cells_ - 1);
  if (to.x < from.x || to.y < from.y) return false;
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      if (!(depths_[size_t(y) * size_t(cells_.x) + size_t(x)] < nearest)) return false;
    }
  }
  return true;
}

}  // namespace engine
