#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/element.h"

namespace engine {

/// Something coloured that is drawn in the object's rectangle.
class Graphic : public UiElement {
 public:
  Color color = kWhite;
  bool takesHits = true;  ///< also at alpha 0

  bool TakesHits() const override { return takesHits; }

 protected:
  Graphic() = default;
};

/// The way in which an image fills as its `fillAmount` grows.
enum class Fill { None, Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

/// A sprite, sliced if it has a border; without one, a plain quad.
class Image : public Graphic, public Measurable {
 public:
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> shine;  ///< drawn over the sprite untinted, so that one pair serves every colour
  float corner = 0;  ///< the width at which a sliced sprite's left border is drawn; 0 for its own
  bool keepAspect = false;
  Fill fill = Fill::None;
  float fillAmount = 1;  ///< drawn as if clamped to 0..1
  float fillStart = 0;   ///< of a round fill: degrees clockwise from the top

  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  Vec2 NaturalSize(float) override { return sprite ? sprite->Size() : Vec2(0); }
  void Paint(const Brush& brush) override;

 private:
  void PaintStraightFill(Brush brush, const Box2& box) const;
  void PaintRoundFill(const Brush& brush, const Box2& box) const;
  void PaintLayers(const Brush& brush, const Box2& box) const;
  void PaintSprite(const Brush& brush, const Sprite& layer, const Box2& box, Color tint) const;
  float BorderScale(const Sprite& layer, Vec2 size) const;
};

/// A bare texture: a download, a video, a camera's picture. Without one, a plain quad.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  bool keepAspect = false;

  void Paint(const Brush& brush) override;
};

}  // namespace engine
