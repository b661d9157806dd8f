/*
 * Works out how long the scrolled content must be and moves the scrollbar.
 * CaculateScrollContentSize gets the arrangement from ArrangeLines, adds up card lines and extra
 * elements, and may pad the result to the visible area. The content is resized before the filler
 * cells are made. The size follows from infos, not from the cards that exist, and the scrolling
 * methods work on the bar's value alone.
 */
#include "engine/core/core.h"
#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_scroll_list.h"

namespace PromotSystem {

using engine::IndexOf;
using engine::UiAxis;

namespace {

constexpr float kScrollSeconds = 0.5f;

int GetMaxElementCount(float layoutSize, float elementSize, float spacing, float margins) {
  // A row of n cells has n - 1 gaps, so one spacing is added before dividing: 320 wide with cells
  // of 100 and gaps of 10 gives 330 / 110 = 3. The minimum of 1 keeps later divisions by perLine
  // valid.
  return std::max(static_cast<int>((layoutSize - margins + spacing) / (elementSize + spacing)), 1);
}

float GetMinLayoutSize(int count, float elementSize, float spacing, float margins) {
  // The reverse of the above: 3 cells take 3 * 110 - 10 = 320. For 0 it is one spacing short of
  // the margins, so adding whole steps later still gives the exact size of that many lines.
  return static_cast<float>(count) * (elementSize + spacing) - spacing + margins;
}

}  // namespace

void PromotScrollList::CaculateScrollContentSize() {
  if (!layoutElementPreset && itemTemplate) layoutElementPreset = itemTemplate->Get<engine::LayoutElement>();
  if (!layoutGroup && itemParent) layoutGroup = itemParent->Get<engine::LayoutGroup>();
  if (!scrollRect || !layoutGroup || !layoutElementPreset) return;

  const Lines lines = ArrangeLines();
  const int along = IndexOf(lines.axis);
  // Rounds up: 7 games at 3 per line need 3 lines.
  const int lineCount = (static_cast<int>(infos.size()) + lines.perLine - 1) / lines.perLine;
  float length =
      GetMinLayoutSize(lineCount, CardSize()[along], lines.spacing, layoutGroup->padding.Total()[along]) +
      CaculateAdditionLayoutSize(lines.axis);
  // May also lengthen length, so it has to run before the size is set.
  const int fillers = limitMinShowAreaSize ? CaculateEmptySpaceElement(lines, length) : 0;
  SetSizeWithCurrentAnchors(lines.axis, length);
  MakeFillers(fillers);
  if (showDebugLog) {
    PromotDebug::Log(fmt::format("lines:{} of {}, size:{}, emptySpaceInfo  requireEmptyCount:{}", lineCount,
                                 lines.perLine, length, fillers),
                     this);
  }
}

PromotScrollList::Lines PromotScrollList::ArrangeLines() {
  if (const auto line = layoutGroup.As<engine::LineLayout>()) return {line->axis, line->spacing, 1};
  if (scrollRect->horizontal == scrollRect->vertical) {
    PromotDebug::LogError(scrollRect->object->name + " must scroll in exactly one direction");
  }
  // Any layout group that is not a LineLayout must be a GridLayout, as the cast is used unchecked.
  engine::GridLayout& grid = *layoutGroup.As<engine::GridLayout>();
  grid.cellSize = CardSize();
  const UiAxis axis = scrollRect->horizontal ? UiAxis::Horizontal : UiAxis::Vertical;
  const int across = 1 - IndexOf(axis);
  return {axis, grid.spacing[IndexOf(axis)],
          GetMaxElementCount(itemParent->Size()[across], grid.cellSize[across], grid.spacing[across],
                             grid.padding.Total()[across])};
}

int PromotScrollList::CaculateEmptySpaceElement(const Lines& lines, float& length) const {
  const int along = IndexOf(lines.axis);
  const float missing = engine::BoundsOf(*scrollRect->object).Size()[along] - length;
  if (missing <= 0) return 0;
  if (!minAreaEmptySpaceItemTemplate) {
    length += missing;
    return 0;
  }
  const float step = CardSize()[along] + lines.spacing;
  const float addedLines = std::ceil(missing / step);
  length += addedLines * step;
  // With 4 games at 3 per line, cards of 100, gaps of 10 and a view of 500, length is 210 and 290
  // is missing. That takes 3 more lines, making length 540, and 2 open cells in the last line, so
  // 11 fillers. The outer remainder turns 3 open cells into 0 when the last line is full.
  const int openCells = (lines.perLine - static_cast<int>(infos.size()) % lines.perLine) % lines.perLine;
  return static_cast<int>(addedLines) * lines.perLine + openCells;
}

float PromotScrollList::CaculateAdditionLayoutSize(UiAxis axis) const {
  float length = 0;
  for (std::size_t index = 0; index < additionElements.size(); ++index) {
    const auto& element = additionElements[index];
    if (!element) {
      PromotDebug::LogError(object->name + fmt::format(" additionElements[{0}] is null!", index));
    } else if (element->object->IsActiveItself()) {
      length += engine::BoundsOf(*element->object).Size()[IndexOf(axis)];
    }
  }
  return length;
}

void PromotScrollList::SetSizeWithCurrentAnchors(UiAxis axis, float length) {
  scrollRect->content->SetSize(axis, length);
  if (itemParent == scrollRect->content) return;
  // One unit to spare, so that rounding never costs a line its last card.
  itemParent->SetAnchors(engine::Anchors::Fill());
  itemParent->SetPivot(engine::Vec2(0.5f));
  itemParent->SetSizeDelta(engine::Vec2(1));
  // Half a unit of offset makes up for the centred pivot: in a parent 300 wide the item parent
  // runs from 0 to 301, with the spare unit at the far side.
  itemParent->SetAnchoredPosition(engine::Vec2(0.5f));
}

void PromotScrollList::MakeFillers(int count) {
  if (!minAreaEmptySpaceItemTemplate) return;
  MakeItems(minAreaEmptySpaceItems, minAreaEmptySpaceItemTemplate, count, itemParent->object);
  // Moved to the end each time, so that cards added since the last call do not end up behind the
  // fillers.
  for (const auto& filler : minAreaEmptySpaceItems)
    filler->object->SetSiblingIndex(itemParent->object->ChildCount());
}

engine::Ref<engine::Scrollbar> PromotScrollList::scrollbar() const {
  return scrollRect->vertical ? scrollRect->verticalBar : scrollRect->horizontalBar;
}

void PromotScrollList::ScrollPageOffset(int pageStep) {
  const auto bar = scrollbar();
  if (!bar || bar->size >= 1) return;
  // The bar's value covers only the hidden part of the content. With a quarter visible, a page is
  // 0.25 / 0.75, a third of the range; the last factor makes it negative when the start is at 1. A
  // size of 1 would divide by zero, hence the check above.
  const float page = bar->size / (1 - bar->size) * (1 - 2 * StartValue());
  ScrollToPosition(engine::Clamp01(bar->value + page * static_cast<float>(pageStep)));
}

void PromotScrollList::ScrollToPosition(float value) {
  const auto bar = scrollbar();
  if (!bar) return;
  tween::Value(
      bar, [bar] { return bar->value; }, [bar](float now) { bar->SetValue(now); }, value, kScrollSeconds)
      .Unscaled();
}

}  // namespace PromotSystem
