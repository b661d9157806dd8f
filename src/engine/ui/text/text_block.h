#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/markup.h"

namespace engine {

/// A text as a run of measured glyphs, which can be broken into lines of any width. All lengths are in ems.
class TextBlock {
 public:
  // Added to the font's own spacing, which leaves no room for outlines.
  static constexpr float kLetterGap = 0.018f;
  static constexpr float kWordGap = 0.07f;

  struct Item {
    Glyph glyph;
    char32_t character = 0;
    float scale = 1;    // icons are drawn larger than letters
    float weight = 0;   // and their strokes are thickened, to match the bold letters
    float rise = 0;     // above the baseline
    float kerning = 0;  // against the item before
    std::optional<Color> color;

    float Advance() const { return glyph.advance * scale + (character == U' ' ? kWordGap : kLetterGap); }
  };
  struct Line {
    std::span<const Item> items;
    float width = 0;
    bool splitsWord = false;
  };

  TextBlock() = default;
  /// An unknown icon is shown as its name.
  TextBlock(Fonts& fonts, std::span<const Letter> letters);

  /// Breaks at line feeds and after spaces; inside a word only when it is wider than a line by itself.
  std::vector<Line> Lines(float maxWidth) const;

 private:
  void AddCharacter(Fonts& fonts, char32_t character, std::optional<Color> color);
  void AddIcon(Fonts& fonts, const Letter& letter);
  Line TakeLine(size_t& next, float maxWidth) const;

  std::vector<Item> items_;
};

}  // namespace engine
