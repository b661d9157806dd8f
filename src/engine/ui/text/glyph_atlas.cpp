/*
 * Keeps drawn glyphs in texture pages and hands out where each one lies. Find rounds the request
 * to a key and, if that is new, rasterises the glyph, packs it into the current page and remembers
 * the entry. Pages fill in rows, and a full page is followed by a fresh one. New pixels are only
 * marked as changed until Flush passes them on, so it must run before the page is drawn.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kPageSide = 768;
constexpr int kMaxPages = 16;
constexpr float kLargestEm = 256;
constexpr int kMargin = 2;  // clear pixels around a glyph, so that filtering never reaches its neighbour

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(Fonts& fonts, const Glyph& glyph, float emPixels, float outline) {
  const int size = static_cast<int>(std::lround(std::clamp(emPixels, 4.0f, kLargestEm)));
  // Rounding lets nearly equal requests share an entry: 36 pixels with outline 0.1 gives 14.4, so
  // 14 quarters or 3.5 pixels.
  const int quarterPixels = static_cast<int>(std::lround(std::clamp(outline, 0.0f, 0.3f) * size * 4));
  const std::tuple key{glyph.Key(), size, quarterPixels};
  if (const auto known = entries_.find(key); known != entries_.end()) return known->second;
  Entry entry = Add(fonts.Rasterize(glyph, size, quarterPixels / 4.0f), size);
  // Stored only after Add, which may empty the map when it starts a page.
  return entries_[key] = std::move(entry);
}

void GlyphAtlas::Flush() {
  if (changed_) texture_->PixelsChanged();
  changed_ = false;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& glyph, int emPixels) {
  const glm::ivec2 size = glm::ivec2(glyph.width, glyph.height) + 2 * kMargin;
  // Glyphs without ink and those too big for a page get an entry without a texture, and it is
  // remembered like any other.
  if (glyph.coverage.empty() || std::max(size.x, size.y) > kPageSide) return {};
  // Comes before the page is fetched, since reserving may replace the texture.
  const glm::ivec2 corner = Reserve(size);
  Bitmap& page = texture_->PixelsToChange();
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      page.At(corner.x + kMargin + x, corner.y + kMargin + y).a = glyph.coverage[y * glyph.width + x];
    }
  }
  changed_ = true;

  const auto cell = [&](Vec2 lowerLeft, float unit) {
    return Box2{lowerLeft / unit, (lowerLeft + Vec2(size)) / unit};
  };
  // Page rows count from the top but texture coordinates from the bottom, hence the flip. Both
  // boxes include the margin, so they cover the same pixels.
  return {texture_, cell(Vec2(corner.x, kPageSide - corner.y - size.y), kPageSide),
          cell(Vec2(glyph.left - kMargin, glyph.top - glyph.height - kMargin), emPixels)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  // The row is full, so the next starts below its tallest glyph: at x 750 a cell 24 wide would end
  // at 774, past 768.
  if (cursor_.x + size.x > kPageSide) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (!texture_ || cursor_.y + size.y > kPageSide) StartPage();
  const glm::ivec2 corner = cursor_;
  cursor_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return corner;
}

void GlyphAtlas::StartPage() {
  // Must happen while `texture_` is still the old page, or its last glyphs would never be passed
  // on.
  Flush();
  // Resizing the window leaves sizes behind that are never drawn again.
  if (++pages_ > kMaxPages) {
    // Forgotten glyphs are rasterised anew when next asked for. An old page lives on while
    // something else still shares it.
    entries_.clear();
    pages_ = 1;
  }
  // White wherever it is clear, so that filtering at a glyph's edge fades its ink and never darkens it.
  texture_ = std::make_shared<Texture>(Bitmap(kPageSide, kPageSide, {255, 255, 255, 0}));
  cursor_ = {0, 0};
  shelfHeight_ = 0;
}

}  // namespace engine
