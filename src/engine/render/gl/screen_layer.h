#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_plan.h"
#include "engine/render/gl/list_painter.h"
#include "engine/render/gl/target.h"

namespace engine::gl {

/// The screen's list drawn over nothing into a picture of its own, and drawn again there only where it
/// changes, for the copy of the views to lay over them. Most of what a screen shows over the world stands
/// still from frame to frame, and a software renderer would otherwise blend every layer of every button into
/// every frame after the views are done, while the next frame waits for them.
class ScreenLayer {
 public:
  explicit ScreenLayer(ListPainter& lists) : lists_(lists) {}

  /// Brings the picture up to date with `screen`, which must be the list uploaded last. Best well before
  /// the picture is used, as a renderer that finishes on threads of its own then draws it meanwhile.
  void Update(const DrawList& screen, glm::ivec2 size);
  /// The texture that holds the picture, premultiplied.
  uint32_t Picture() { return picture_->Resolve(); }

 private:
  /// Screen pixels on a side of the squares in which change is told.
  static constexpr int kSquare = 16;

  /// Whether each square of the screen is to be drawn again, row after row from the bottom.
  struct Squares {
    glm::ivec2 count{0};
    std::vector<uint8_t> marked;

    void Mark(const ScreenArea& area);
    /// The marked squares as few rectangles of pixels, x and y of the lower left corner and then of the upper
    /// right, none past `size`.
    std::vector<glm::ivec4> Rectangles(glm::ivec2 size) const;
  };

  /// Marks where the list changed since the picture was drawn; false when it is made up otherwise.
  bool FindChanges(const DrawList& screen, Squares& changed) const;

  ListPainter& lists_;
  std::optional<Target> picture_;
  DrawList drawn_;  // the list that the picture shows
  std::vector<uint32_t> drawnTextures_;
};

}  // namespace engine::gl
