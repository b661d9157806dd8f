#pragma once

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
  Programs& programs_;
  Resources& resources_;
  Handle layout_{Kind::VertexArray};
  Handle vertices_{Kind::Buffer};
  Handle indices_{Kind::Buffer};
};

}  // namespace engine::gl
