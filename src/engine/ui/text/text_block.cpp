/*
 * Measures letters once into glyph items, then breaks those items into lines for any width asked
 * for. The constructor settles each glyph, scale and kerning, and Lines calls TakeLine with a
 * shared index that moves past one line at a time. The lines are spans into the block's own items,
 * so they must not outlive them.
 */
#include "engine/ui/text/text_block.h"

namespace engine {
namespace {

constexpr float kIconScale = 1.15f;
constexpr float kIconWeight = 0.014f;
// A text that was given exactly its measured width must not wrap on a rounding error.
constexpr float kWidthSlack = 1e-3f;

}  // namespace

TextBlock::TextBlock(Fonts& fonts, std::span<const Letter> letters) {
  for (const Letter& letter : letters) {
    if (!letter.icon.empty()) {
      AddIcon(fonts, letter);
    } else if (letter.character >= U' ' || letter.character == U'\n') {
      AddCharacter(fonts, letter.character, letter.color);
    } else if (letter.character == U'\t') {
      AddCharacter(fonts, U' ', letter.color);
    }
  }
}

void TextBlock::AddCharacter(Fonts& fonts, char32_t character, std::optional<Color> color) {
  Item item{
      .glyph = fonts.Find(character == U'\n' ? U' ' : character), .character = character, .color = color};
  // An icon's character is 0, so neither side of an icon is kerned, nor is a space.
  if (!items_.empty() && items_.back().character > U' ' && character > U' ') {
    item.kerning = fonts.Kerning(items_.back().glyph, items_.back().character, item.glyph, character);
  }
  items_.push_back(item);
}

void TextBlock::AddIcon(Fonts& fonts, const Letter& letter) {
  if (const auto icon = fonts.FindIcon(letter.icon)) {
    // Half the difference in height, so an icon reaches as far below the baseline as above the
    // capitals.
    const float rise = (Fonts::kCapHeight - kIconScale) / 2;
    items_.push_back(
        {.glyph = *icon, .scale = kIconScale, .weight = kIconWeight, .rise = rise, .color = letter.color});
    return;
  }
  for (const Letter& spelt : ReadPlainText(letter.icon)) AddCharacter(fonts, spelt.character, letter.color);
}

std::vector<TextBlock::Line> TextBlock::Lines(float maxWidth) const {
  std::vector<Line> lines;
  for (size_t next = 0; next < items_.size();) lines.push_back(TakeLine(next, maxWidth + kWidthSlack));
  return lines;
}

TextBlock::Line TextBlock::TakeLine(size_t& next, float maxWidth) const {
  const size_t first = next;
  Line line;         // up to the last item that is not a space
  Line beforeSpace;  // up to the end of the last whole word
  size_t wordStart = first;
  float pen = 0;
  for (; next < items_.size(); ++next) {
    const Item& item = items_[next];
    // The feed is passed over but belongs to no line, and one at the very end adds no empty line.
    if (item.character == U'\n') {
      ++next;
      break;
    }
    pen += item.kerning + item.Advance();
    if (item.character == U' ') {
      // With room for 5 and advances of 1, "aa bbb" stores "aa" here; the last b brings the pen to
      // 6, so "aa" is returned and `next` goes back to the first b.
      beforeSpace = line;
      wordStart = next + 1;
    } else if (pen <= maxWidth || line.items.empty()) {
      // The first visible item is taken however wide it is; otherwise `next` could stand still and
      // Lines would not end.
      line = {std::span(items_).subspan(first, next + 1 - first), pen};
    } else if (beforeSpace.items.empty()) {
      line.splitsWord = true;
      break;
    } else {
      next = wordStart;
      return beforeSpace;
    }
  }
  return line;
}

}  // namespace engine
