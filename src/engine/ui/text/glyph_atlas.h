#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/box.h"
#include "engine/ui/text/fonts.h"

namespace engine {

/// Packs the glyphs that are drawn, at the sizes they are drawn in, into a few textures.
class GlyphAtlas {
 public:
  struct Entry {
    std::shared_ptr<Texture> texture;  // null for a glyph without ink
    Box2 uv;
    Box2 bounds;  // around the pen, in ems
  };

  /// `outline` is in ems.
  const Entry& Find(Fonts& fonts, const Glyph& glyph, float emPixels, float outline);
  /// Hands the glyphs added since the last call to their textures.
  void Flush();

 private:
  Entry Add(const GlyphBitmap& glyph, int emPixels);
  glm::ivec2 Reserve(glm::ivec2 size);
  void StartPage();

  std::map<std::tuple<uint32_t, int, int>, Entry> entries_;  // by glyph, size and outline
  std::shared_ptr<Texture> texture_;  // the page being filled, whose pixels the atlas writes into
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
  int pages_ = 0;
  bool changed_ = false;
};

}  // namespace engine
