#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/placing.h"
#include "engine/ui/text/text_block.h"

namespace engine {

/// Bold text in the object's rectangle. Writing `text` costs nothing until it is drawn or measured.
class Text : public Graphic, public Measurable {
 public:
  std::string text;  ///< UTF-8, with `<color=#RRGGBB>...</color>` and `<icon=name>` tags
  std::string icon;  ///< the name of an icon that stands before the text, or alone
  float size = 32;
  Align align = Align::Center;
  bool wrap = true;
  bool fit = true;  ///< shrinks the text when it would not fit the rectangle
  bool markup = true;
  float lineSpacing = 1.15f;  ///< in font sizes, as are the outline and the shadow
  float outline = 0;
  float shadow = 0;             ///< how far the shadow drops
  Color outlineColor = kBlack;  ///< also the shadow's

  Text() { takesHits = false; }

  void SetText(const std::string& value) { text = value; }
  /// What a player reads: the text without its tags.
  std::string PlainText() const;

  Vec2 NaturalSize(float width) override;
  void Paint(const Brush& brush) override;

 private:
  using Lines = std::vector<TextBlock::Line>;
  /// The text broken into lines, at the size at which it fits.
  struct Setting {
    Lines lines;
    float size = 0;
  };
  /// One of the coats in which the text is painted.
  struct Coat {
    Vec2 shift{0};
    float outline = 0;
    std::optional<Color> color;  ///< without it, the letters' own
  };

  const TextBlock& Block();
  Setting Set(Vec2 room, float fontSize);
  Setting SetToFit(Vec2 room);
  Vec2 Extent(const Setting& setting) const;
  void PaintCoat(const Brush& brush, const Setting& setting, const Box2& box, const Coat& coat) const;

  TextBlock block_;
  std::tuple<std::string, std::string, bool> blockSource_;
};

}  // namespace engine
