#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

struct DrawVertex {
  Vec3 position;  // on the screen: pixels from the lower left
  Vec2 uv;
  Color color;  // multiplies the texture
};

/// Unlit, blended, two-sided triangles, drawn in the order in which they are added.
class DrawList {
 public:
  /// What the triangles of one draw call have in common.
  struct Style {
    std::shared_ptr<Texture> texture;  // null for plain colour
    bool additive = false;             // adds light to what is behind
    bool onTop = false;                // in the world: shows through whatever stands before it
    bool tiled = false;                // the texture repeats outside 0 to 1

    bool operator==(const Style&) const = default;
  };
  struct Batch {
    Style style;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;

    bool operator==(const Batch&) const = default;
  };

  void AddTriangles(const Style& style, std::span<const DrawVertex> vertices,
                    std::span<const uint32_t> indices);
  /// A convex outline.
  void AddFan(const Style& style, std::span<const DrawVertex> outline);
  /// The corners run lower left, upper left, upper right, lower right.
  void AddQuad(const Style& style, const std::array<Vec3, 4>& corners, Color color, Vec2 uvMin = {0, 0},
               Vec2 uvMax = {1, 1});
  /// An upright rectangle on the screen.
  void AddBox(const Style& style, Vec2 min, Vec2 max, Color color);
  /// A quad that reaches `right` and `up` from its middle, and as far the other way.
  void AddCard(const Style& style, Vec3 middle, Vec3 right, Vec3 up, Color color);

  /// Keeps the next triangles out of the last batch; returns the index that their batch will have.
  size_t StartBatch();

  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }
  /// The version of each batch's texture, 0 for plain colour: where one rises, that batch looks otherwise.
  std::vector<uint32_t> TextureVersions() const;

 private:
  void CountIndices(const Style& style, size_t count);

  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  size_t firstOpenBatch_ = 0;
};

}  // namespace engine
