#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// One shape of one of the fonts.
struct Glyph {
  enum class Face : uint8_t { Main, Fallback, Icons };

  Face face = Face::Main;
  uint16_t index = 0;
  float advance = 0;  // in ems

  uint32_t Key() const { return static_cast<uint32_t>(face) << 16 | index; }
};

/// A glyph's coverage, top row first. `left` and `top` lead from the pen to its upper left corner.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;
  std::vector<uint8_t> coverage;
};

/// The text font, its fallback and the icon font. Measures are in ems, so a layout holds at any size.
class Fonts {
 public:
  /// Height of a capital letter. Lines and icons are centred on it.
  static constexpr float kCapHeight = 0.73f;

  Fonts();
  ~Fonts();

  /// A character that no font has gives the fallback font's empty box.
  Glyph Find(char32_t character);
  std::optional<Glyph> FindIcon(std::string_view name);
  float Kerning(const Glyph& left, char32_t leftCharacter, const Glyph& right, char32_t rightCharacter);

  /// Draws the glyph `emPixels` high, grown by `outlinePixels` on every side.
  GlyphBitmap Rasterize(const Glyph& glyph, int emPixels, float outlinePixels);

 private:
  struct Files;
  std::unique_ptr<Files> files_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> kerning_;
};

}  // namespace engine
