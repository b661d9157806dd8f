/*
 * Breaks a text into lines, shrinks it until it fits its rectangle and paints it as quads from the
 * glyph atlas. Block turns the source strings into measured letters, Set breaks these at one font
 * size, and SetToFit repeats that at smaller sizes. The block is measured in ems, so it is rebuilt
 * only when the text, the icon or the markup switch changes. Painting lays the same setting down
 * in up to three coats.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/core/core.h"
#include "engine/ui/brush.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {

COMPONENT(Text, Graphic,
          FIELDS(text, icon, size, align, wrap, fit, markup, lineSpacing, outline, shadow, outlineColor),
          METHODS(SetText));

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.25f;

/// Small letters are prepared larger than they are shown, which keeps them crisp between pixels.
float RasterSize(float emPixels) { return emPixels < 48 ? emPixels * 1.5f : emPixels; }

}  // namespace

std::string Text::PlainText() const { return markup ? StripMarkup(text) : text; }

Vec2 Text::NaturalSize(float width) { return Extent(Set({width, kUnlimited}, size)); }

const TextBlock& Text::Block() {
  if (blockSource_ == std::tie(text, icon, markup)) return block_;
  blockSource_ = {text, icon, markup};
  std::vector<Letter> letters = markup ? ReadMarkup(text) : ReadPlainText(text);
  if (!icon.empty()) {
    // Both inserts go to the front, so the later one leads: icon, space, text.
    if (!letters.empty()) letters.insert(letters.begin(), {.character = U' '});
    letters.insert(letters.begin(), {.icon = icon});
  }
  return block_ = TextBlock(RunState<Fonts>(), letters);
}

Text::Setting Text::Set(Vec2 room, float fontSize) {
  // Widths are in ems: 320 units at font size 32 leave room for 10.
  return {Block().Lines(wrap && room.x > 0 ? room.x / fontSize : kUnlimited), fontSize};
}

Text::Setting Text::SetToFit(Vec2 room) {
  const auto fits = [&](const Setting& setting) {
    // Half a unit of excess is let through. A word split across lines counts as not fitting, so a
    // smaller size is tried first.
    const Vec2 excess = Extent(setting) - room;
    return excess.x < 0.5f && excess.y < 0.5f &&
           std::ranges::none_of(setting.lines, &TextBlock::Line::splitsWord);
  };
  Setting setting = Set(room, size);
  if (!fit || room.x <= 0 || room.y <= 0) return setting;
  // The size is tested before it is reduced, so the last try may fall just below a quarter: size
  // 32 ends after 23 steps at about 7.7, whether or not it fits there.
  while (!fits(setting) && setting.size > size * kSmallestShare)
    setting = Set(room, setting.size * kShrinkStep);
  return setting;
}

Vec2 Text::Extent(const Setting& setting) const {
  if (setting.lines.empty()) return Vec2(0);
  const float width = std::ranges::max(setting.lines, {}, &TextBlock::Line::width).width;
  // The first line takes one em, each further one a line spacing: three lines at size 32 and
  // spacing 1.15 take 3.3 ems, or 105.6 units.
  return Vec2(width, 1 + lineSpacing * static_cast<float>(setting.lines.size() - 1)) * setting.size;
}

void Text::Paint(const Brush& brush) {
  // Written as a negation so that a NaN size is refused too.
  if (!(size > 0) || color.a <= 0) return;
  const Box2 box = BoundsOf(*object);
  const Setting setting = SetToFit(box.Size());
  const Color edge = outlineColor.WithAlpha(outlineColor.a * color.a);
  // The order is back to front: shadow, outline, letters. The shadow is grown by the outline as
  // well, so it matches the outlined shape.
  if (shadow > 0) PaintCoat(brush, setting, box, {{0, -shadow}, outline, edge});
  if (outline > 0) PaintCoat(brush, setting, box, {{0, 0}, outline, edge});
  PaintCoat(brush, setting, box, {});
}

void Text::PaintCoat(const Brush& brush, const Setting& setting, const Box2& box, const Coat& coat) const {
  Fonts& fonts = RunState<Fonts>();
  GlyphAtlas& atlas = RunState<GlyphAtlas>();
  const float em = setting.size;
  const float pixelsPerUnit = brush.PixelsPerUnit();
  const Vec2 share = ShareOf(align);
  const float top = box.At(share).y + Extent(setting).y * (1 - share.y);

  // Centres capitals in the em: at size 32 the baseline lies 27.7 below the top, which leaves 4.3
  // above and below a capital 23.4 high.
  Vec2 pen(0, top - em * (1 + Fonts::kCapHeight) / 2);
  for (const TextBlock::Line& line : setting.lines) {
    pen.x = box.At(share).x - line.width * em * share.x;
    for (const TextBlock::Item& item : line.items) {
      pen.x += item.kerning * em;
      const float itemEm = em * item.scale;
      // The atlas measures growth in the item's own ems. An item at scale 0.5 needs twice the
      // share to get an outline as wide as its neighbours'.
      const float growth = coat.outline / item.scale + item.weight;
      // The reference is good only until the next Find, which may empty the atlas.
      const auto& entry = atlas.Find(fonts, item.glyph, RasterSize(itemEm * pixelsPerUnit), growth);
      const Vec2 origin = pen + (coat.shift + Vec2(0, item.rise)) * em;
      const Color own = item.color ? item.color->WithAlpha(item.color->a * color.a) : color;
      brush.Quad(entry.texture, {origin + entry.bounds.min * itemEm, origin + entry.bounds.max * itemEm},
                 entry.uv, coat.color.value_or(own));
      pen.x += item.Advance() * em;
    }
    pen.y -= em * lineSpacing;
  }
}

}  // namespace engine
