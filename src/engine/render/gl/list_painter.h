#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/resources.h"

namespace engine::gl {

/// Draws the batches of one draw list at a time.
class ListPainter {
 public:
  ListPainter(Programs& programs, Resources& resources);

  void Upload(const DrawList& list);
  /// The batches must be of the list uploaded last. In the world they are depth-tested and fogged.
  void Draw(std::span<const DrawList::Batch> batches, const Mat4& toClip, bool inWorld);

 private:
  /// Whether no triangle of the batch shows its texture smaller than its own size, by more than the
  /// paint shader's lean towards the larger level: a mipmapped texture then reads its largest level alone.
  bool AtOwnSize(const DrawList::Batch& batch, Vec2 texels) const;

  /// Whether the batch hides all that is behind it, so that it needs no blending.
  bool IsOpaque(const DrawList::Batch& batch) const;

  Programs& programs_;
  Resources& resources_;
  Handle layout_{Kind::VertexArray};
  Handle vertices_{Kind::Buffer};
  Handle indices_{Kind::Buffer};
  // Sampling without smaller levels, which costs a software renderer less.
  Handle clamped_{Kind::Sampler};
  Handle repeated_{Kind::Sampler};
  std::span<const DrawVertex> uploadedVertices_;
  std::span<const uint32_t> uploadedIndices_;
};

}  // namespace engine::gl
