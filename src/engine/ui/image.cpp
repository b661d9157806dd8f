#include "engine/ui/image.h"

#include "engine/core/core.h"
#include "engine/platform/screen.h"
#include "engine/ui/brush.h"
#include "engine/ui/rect.h"

namespace engine {

ENUM(Fill, None, Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise);
COMPONENT(Graphic, Component, FIELDS(color, takesHits));
COMPONENT(Image, Graphic, FIELDS(sprite, shine, corner, keepAspect, fill, fillAmount, fillStart),
          METHODS(SetFillAmount, SetNativeSize));
COMPONENT(RawImage, Graphic, FIELDS(texture, keepAspect));

namespace {

constexpr Box2 kWholeTexture{{0, 0}, {1, 1}};

/// The largest box of the picture's shape in the middle of `room`.
Box2 Fitted(const Box2& room, Vec2 picture) {
  const Vec2 ratio = room.Size() / picture;
  return room.Grown((picture * std::min(ratio.x, ratio.y) - room.Size()) * 0.5f);
}

Vec2 ClockHand(float degrees) { return {std::sin(degrees * kToRadians), std::cos(degrees * kToRadians)}; }

Vec2 LowBorder(const Sprite& sprite) { return {sprite.border.x, sprite.border.y}; }
Vec2 HighBorder(const Sprite& sprite) { return {sprite.border.z, sprite.border.w}; }
bool IsSliced(const Sprite& sprite) { return sprite.border != Vec4(0); }

void PaintSlices(const Brush& brush, const Sprite& sprite, const Box2& box, float scale, Color tint) {
  const Vec2 low = LowBorder(sprite), high = HighBorder(sprite);
  const Vec2 cuts[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
  const Vec2 uvs[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [x, y](const Vec2* at) {
        return Box2{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      };
      brush.PictureQuad(sprite.texture, cell(cuts), cell(uvs), tint);
    }
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) object->GetOrAdd<Rect>()->SetSize(sprite->Size());
}

void Image::Paint(const Brush& brush) {
  const Box2 box = keepAspect && sprite ? Fitted(BoundsOf(*object), sprite->Size()) : BoundsOf(*object);
  if (fill == Fill::None || fillAmount >= 1) return PaintLayers(brush, box);
  if (!(fillAmount > 0)) return;
  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) return PaintRoundFill(brush, box);
  PaintStraightFill(brush, box);
}

void Image::PaintStraightFill(Brush brush, const Box2& box) const {
  const int axis = fill == Fill::Rightward || fill == Fill::Leftward ? 0 : 1;
  const auto part = [&](float length) {
    Box2 filled = box;
    if (fill == Fill::Rightward || fill == Fill::Upward) {
      filled.max[axis] = box.min[axis] + length;
    } else {
      filled.min[axis] = box.max[axis] - length;
    }
    return filled;
  };
  const float length = box.Size()[axis] * fillAmount;
  brush.ClipTo(part(length));
  if (!sprite || !IsSliced(*sprite)) return PaintLayers(brush, box);
  // A sliced bar keeps its rounded end for as long as there is room for it.
  const float ends = (LowBorder(*sprite) + HighBorder(*sprite))[axis] * BorderScale(*sprite, box.Size());
  PaintLayers(brush, part(std::max(length, ends)));
}

void Image::PaintRoundFill(const Brush& brush, const Box2& box) const {
  const float sweep = 360 * fillAmount;
  const float start = fill == Fill::Clockwise ? fillStart : fillStart - sweep;
  // Two lines can cut out a wedge of half a turn at most.
  for (const float from : {start, start + sweep / 2}) {
    Brush wedge = brush;
    wedge.ClipLeftOf(box.Center(), -ClockHand(from));
    wedge.ClipLeftOf(box.Center(), ClockHand(from + sweep / 2));
    PaintLayers(wedge, box);
  }
}

void Image::PaintLayers(const Brush& brush, const Box2& box) const {
  if (sprite) {
    PaintSprite(brush, *sprite, box, color);
  } else {
    brush.Quad(nullptr, box, kWholeTexture, color);
  }
  if (shine) PaintSprite(brush, *shine, box, kWhite.WithAlpha(color.a));
}

void Image::PaintSprite(const Brush& brush, const Sprite& layer, const Box2& box, Color tint) const {
  const Vec2 stretch = box.Size() / layer.Size();
  const float scale = IsSliced(layer) ? BorderScale(layer, box.Size()) : std::max(stretch.x, stretch.y);
  // A picture larger than the screen, as a backdrop's rays are, is drawn at most as large as the screen and
  // stretched: for soft shapes that look alike, it costs half the memory and half the time to draw again.
  const float largest =
      float(std::max(TheScreen().width, TheScreen().height)) / std::max(layer.Size().x, layer.Size().y);
  layer.texture->WantScale(std::min(scale * brush.PixelsPerUnit(), largest));
  if (IsSliced(layer)) {
    PaintSlices(brush, layer, box, scale, tint);
  } else {
    brush.PictureQuad(layer.texture, box, kWholeTexture, tint);
  }
}

/// Borders that do not fit shrink alike on both axes, so that round corners stay round.
float Image::BorderScale(const Sprite& layer, Vec2 size) const {
  const Vec2 room = size / glm::max(LowBorder(layer) + HighBorder(layer), Vec2(1e-3f));
  return std::min({corner > 0 && layer.border.x > 0 ? corner / layer.border.x : 1.0f, room.x, room.y});
}

void RawImage::Paint(const Brush& brush) {
  Box2 box = BoundsOf(*object);
  if (texture) {
    if (keepAspect) box = Fitted(box, texture->Size());
    texture->WantScale(box.Size().x / texture->Size().x * brush.PixelsPerUnit());
  }
  brush.PictureQuad(texture, box, kWholeTexture, color);
}

}  // namespace engine
