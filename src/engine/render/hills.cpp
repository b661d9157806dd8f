/*
 * Shapes level ground ringed by hills from seeded noise, and answers heights on it. The
 * constructor clamps the shape and lays out the grid lines. HeightAt and BuildMesh both take their
 * heights from Corner, which works them out afresh each time, so they agree without a stored
 * height map. They also split each cell along the same diagonal, so a change to the split in one
 * must be made in the other.
 */
#include "engine/render/hills.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr std::array kSlots = {"ground", "two", "cliff", "bottom"};
/// Slopes are lit as if they were steeper, or gentle hills would look flat under a high sun.
constexpr Vec3 kRelief{1.7f, 1, 1.7f};
enum Slot { kGround, kTwo, kCliff, kBottom };

/// Lines that close up towards the foot of the hills, where they are seen from near.
std::vector<float> GridLines(float flat, float rim) {
  constexpr int kRimSteps = 13;
  // A flat of 200 gives 12 steps, so 13 lines from -100 to 100. Beyond 28 steps the cells grow
  // wider instead.
  const int flatSteps = std::clamp(static_cast<int>(flat / 16), 1, 28);
  std::vector<float> lines;
  for (int step = 0; step <= flatSteps; ++step)
    lines.push_back(flat * (static_cast<float>(step) / flatSteps - 0.5f));
  // Starts at 1 because the edge of the flat already has its line; a second one there would make a
  // cell of no width, by which Locate would divide.
  for (int step = 1; step <= kRimSteps; ++step) {
    const float out = flat / 2 + rim * std::pow(static_cast<float>(step) / kRimSteps, 1.25f);
    lines.insert(lines.end(), {-out, out});
  }
  std::ranges::sort(lines);
  return lines;
}

/// The cell that holds a value, and how far through it the value lies.
std::pair<size_t, float> Locate(const std::vector<float>& lines, float value) {
  // The outermost lines are left out of the search, so `cell + 1` is a valid line even for values
  // beyond the grid, which the clamp then holds at the edge.
  const size_t cell = std::upper_bound(lines.begin() + 1, lines.end() - 1, value) - lines.begin() - 1;
  return {cell, std::clamp((value - lines[cell]) / (lines[cell + 1] - lines[cell]), 0.f, 1.f)};
}

float Hash(int x, int y, int seed) {
  uint32_t bits = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u ^ uint32_t(seed) * 0xC2B2AE3Du;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  bits = (bits ^ bits >> 12) * 0x297A2D39u;
  // The 24 bits that are left fit a float exactly, so the result stays below 1.
  return static_cast<float>(bits >> 8) / (1 << 24);
}

}  // namespace

Hills::Hills(const HillShape& shape) : shape_(shape) {
  shape_.flat = glm::max(shape.flat, Vec2(1));
  shape_.rim = std::max(shape.rim, 1.f);
  shape_.spacing = std::max(shape.spacing, 1.f);
  columns_ = GridLines(shape_.flat.x, shape_.rim);
  rows_ = GridLines(shape_.flat.y, shape_.rim);
}

Vec3 Hills::Size() const { return {columns_.back() * 2, shape_.height, rows_.back() * 2}; }

float Hills::HeightAt(Vec2 point) const {
  const auto [column, u] = Locate(columns_, point.x);
  const auto [row, v] = Locate(rows_, point.y);
  const float first = Corner(column, row).y;
  const float last = Corner(column + 1, row + 1).y;
  // The larger share leads from the first corner to the side one, the smaller from there to the
  // last: u = 0.75 and v = 0.25 weigh first, side and last by 0.25, 0.5 and 0.25.
  const float side = (u > v ? Corner(column + 1, row) : Corner(column, row + 1)).y;
  return first + (side - first) * std::max(u, v) + (last - side) * std::min(u, v);
}

float Hills::Outwardness(Vec2 point) const {
  return std::min(glm::length(glm::max(glm::abs(point) - shape_.flat / 2.f, Vec2(0))) / shape_.rim, 1.f);
}

Mesh Hills::BuildMesh() const {
  Mesh mesh;
  std::array<std::vector<uint32_t>, kSlots.size()> bySlot;
  const auto addFace = [&](Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const Vec3 middle = (a + b + c) / 3.f;
    const float level = middle.y / std::max(shape_.height, 0.01f);
    const float out = Outwardness({middle.x, middle.z});
    // Judged by the true normal, before kRelief: below 0.8 is steeper than about 37 degrees. The
    // order matters, as a steep face is cliff at any height.
    const Slot slot = normal.y < 0.8f              ? kCliff
                      : level > 0.42f              ? kTwo
                      : level < out * 0.3f - 0.05f ? kBottom
                                                   : kGround;
    for (const Vec3& corner : {a, b, c}) {
      // Broad patches keep a wide lawn from looking like paint.
      const float shade = 0.93f + 0.07f * Noise(Vec2(corner.x, corner.z) / 23.f + 40.f);
      // Corners are not shared between faces, so each face keeps its own flat normal.
      bySlot[slot].push_back(static_cast<uint32_t>(mesh.positions.size()));
      mesh.positions.push_back(corner);
      mesh.normals.push_back(glm::normalize(normal * kRelief));
      mesh.uvs.emplace_back(corner.x, corner.z);
      mesh.colors.push_back({shade, shade, shade, 1});
    }
  };
  for (size_t row = 0; row + 1 < rows_.size(); ++row) {
    for (size_t column = 0; column + 1 < columns_.size(); ++column) {
      const Vec3 first = Corner(column, row);
      const Vec3 last = Corner(column + 1, row + 1);
      // Both triangles turn so that their normals point up; turned the other way, every face would
      // count as cliff.
      addFace(first, Corner(column, row + 1), last);
      addFace(first, last, Corner(column + 1, row));
    }
  }
  for (size_t slot = 0; slot < kSlots.size(); ++slot) {
    mesh.subMeshes.push_back({kSlots[slot], uint32_t(mesh.indices.size()), uint32_t(bySlot[slot].size())});
    mesh.indices.insert(mesh.indices.end(), bySlot[slot].begin(), bySlot[slot].end());
  }
  mesh.Commit();
  return mesh;
}

float Hills::Noise(Vec2 point) const {
  const glm::ivec2 cell = glm::floor(point);
  const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), point - Vec2(cell));
  const auto at = [&](int x, int y) { return Hash(cell.x + x, cell.y + y, shape_.seed); };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

float Hills::Shaped(Vec2 point) const {
  const float out = Outwardness(point);
  const float swell =
      Noise(point / shape_.spacing) * 0.72f + Noise(point / shape_.spacing * 2.7f + 9.f) * 0.28f;
  // Zero over the flat, which keeps it level whatever the noise; 0.4 at a quarter of the rim and 1
  // from 0.85 on.
  const float rise = 0.4f * glm::smoothstep(0.f, 0.25f, out) + 0.6f * glm::smoothstep(0.25f, 0.85f, out);
  return shape_.height * rise * (0.12f + 0.88f * glm::smoothstep(0.1f, 0.9f, swell));
}

Vec3 Hills::Corner(size_t column, size_t row) const {
  return {columns_[column], Shaped({columns_[column], rows_[row]}), rows_[row]};
}

}  // namespace engine
