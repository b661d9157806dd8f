/*
 * Gathers triangles into one shared vertex array, one index array and a row of batches, each
 * covering a run of the indices. The shape methods build on one another, from box or card to quad
 * to fan. Fans and raw triangles each call CountIndices before they append, since a new batch
 * takes its first index from the current end of the indices.
 */
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::AddTriangles(const Style& style, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
  CountIndices(style, indices.size());
  const auto first = static_cast<uint32_t>(vertices_.size());
  // Incoming indices count from the caller's own first vertex: with 10 vertices already held,
  // index 2 becomes 12.
  for (const uint32_t index : indices) indices_.push_back(first + index);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawList::AddFan(const Style& style, std::span<const DrawVertex> outline) {
  // Too few points leave no trace, not even an empty batch, and the subtraction below cannot wrap.
  if (outline.size() < 3) return;
  CountIndices(style, (outline.size() - 2) * 3);
  const auto first = static_cast<uint32_t>(vertices_.size());
  // Five points give 9 indices: 0 1 2, 0 2 3 and 0 3 4, each shifted by `first`.
  for (uint32_t i = 2; i < outline.size(); ++i)
    indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  vertices_.insert(vertices_.end(), outline.begin(), outline.end());
}

void DrawList::AddQuad(const Style& style, const std::array<Vec3, 4>& corners, Color color, Vec2 uvMin,
                       Vec2 uvMax) {
  const DrawVertex outline[] = {{corners[0], uvMin, color},
                                {corners[1], {uvMin.x, uvMax.y}, color},
                                {corners[2], uvMax, color},
                                {corners[3], {uvMax.x, uvMin.y}, color}};
  AddFan(style, outline);
}

void DrawList::AddBox(const Style& style, Vec2 min, Vec2 max, Color color) {
  AddQuad(style, {Vec3(min, 0), Vec3(min.x, max.y, 0), Vec3(max, 0), Vec3(max.x, min.y, 0)}, color);
}

void DrawList::AddCard(const Style& style, Vec3 middle, Vec3 right, Vec3 up, Color color) {
  AddQuad(style, {middle - right - up, middle - right + up, middle + right + up, middle + right - up}, color);
}

std::vector<uint32_t> DrawList::TextureVersions() const {
  std::vector<uint32_t> versions;
  versions.reserve(batches_.size());
  for (const Batch& batch : batches_)
    versions.push_back(batch.style.texture ? batch.style.texture->Version() : 0);
  return versions;
}

// Batches before this mark no longer grow, even when the style matches.
size_t DrawList::StartBatch() { return firstOpenBatch_ = batches_.size(); }

void DrawList::CountIndices(const Style& style, size_t count) {
  // Only the last batch can grow, so drawing order holds: styles A, B, A make three batches.
  const bool continues = batches_.size() > firstOpenBatch_ && batches_.back().style == style;
  if (!continues) batches_.push_back({style, static_cast<uint32_t>(indices_.size()), 0});
  batches_.back().indexCount += static_cast<uint32_t>(count);
}

}  // namespace engine
