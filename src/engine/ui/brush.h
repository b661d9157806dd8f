#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/box.h"

namespace engine {

/// Paints in one object's own units, under the masks, fades and effects of the objects above it. Each
/// object works on a copy of its parent's brush.
class Brush {
 public:
  /// `canvasPixels` and `canvasScale` are the screen pixels and the world units in one unit of the canvas.
  /// `onScreen` says that the world units are the screen's pixels.
  Brush(DrawList& list, float canvasPixels, float canvasScale, bool onTop, bool onScreen = false)
      : list_(&list),
        canvasPixels_(canvasPixels),
        canvasScale_(canvasScale),
        onTop_(onTop),
        onScreen_(onScreen) {}

  void MoveTo(const Mat4& toWorld);
  void Tint(Color color) { tint_ = tint_ * color; }
  void DrainColor() { drained_ = true; }
  /// Scales what is painted from here on, without moving any object.
  void Zoom(Vec2 center, float factor);
  /// Keeps only what lies to the left of the line through `from` that runs along `direction`.
  void ClipLeftOf(Vec2 from, Vec2 direction);
  void ClipTo(const Box2& box, float cornerRadius = 0);

  bool IsInvisible() const { return tint_.a <= 0; }
  /// The resolution at which to prepare pictures. It moves in steps, so that a growing object needs few.
  float PixelsPerUnit() const;
  void Quad(const std::shared_ptr<Texture>& texture, const Box2& box, const Box2& uv, Color color) const;
  /// A quad of a picture that is complete by now, less where it is clear: there it would cost pixels and
  /// show nothing.
  void PictureQuad(const std::shared_ptr<Texture>& texture, const Box2& box, const Box2& uv,
                   Color color) const;

 private:
  Vec3 ToWorld(Vec2 point) const { return origin_ + right_ * point.x + up_ * point.y; }
  void Trim(Texture& texture, Box2& box, Box2& uv) const;

  DrawList* list_;
  float canvasPixels_;
  float canvasScale_;
  bool onTop_;
  bool onScreen_;
  Vec3 origin_{0}, right_ = kRight, up_ = kUp;
  float zoom_ = 1;
  Vec3 zoomShift_{0};
  Color tint_ = kWhite;
  bool drained_ = false;
  std::vector<Vec4> clipPlanes_;  // in the world; their positive side is kept
};

}  // namespace engine
