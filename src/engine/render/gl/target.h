#pragma once

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/gl/handles.h"

namespace engine::gl {

/// Somewhere off the screen to draw into, with a depth buffer unless it is `flat`: a picture that is only
/// laid on, such as the screen's list or a halved photograph, needs none.
class Target {
 public:
  Target(glm::ivec2 size, bool multisampled, bool flat = false);

  glm::ivec2 Size() const { return size_; }
  uint32_t Framebuffer() const { return multisampled_ ? multisampled_->framebuffer : framebuffer_; }
  /// Finishes the picture and returns the texture that holds it.
  uint32_t Resolve();
  Bitmap Read();

 private:
  struct Multisampled {
    Handle framebuffer{Kind::Framebuffer};
    Handle color{Kind::Renderbuffer};
  };

  glm::ivec2 size_;
  Handle framebuffer_{Kind::Framebuffer};
  Handle color_{Kind::Texture};
  Handle depth_{Kind::Renderbuffer};
  std::optional<Multisampled> multisampled_;
};

/// The depth of the world as the sun sees it. A map that is `compared` is looked up through depth
/// comparison, one that is not by reading its depths.
struct ShadowMap {
  ShadowMap(int side, bool compared);

  Handle framebuffer{Kind::Framebuffer};
  Handle depth{Kind::Texture};
};

}  // namespace engine::gl
