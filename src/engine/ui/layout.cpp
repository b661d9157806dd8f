/*
 * Enabled rules enter themselves in a shared list, and the layout phase of each frame applies them
 * in rounds until none reports a changed size. Groups gather their children's sizes, align the
 * block these form inside the padded rectangle and place each child. A fitter works the other way
 * and sizes its own rectangle from its content. Only size changes call for another round, so what
 * Apply returns decides when settling stops.
 */
#include "engine/ui/layout.h"

#include <limits>

#include "engine/core/core.h"
#include "engine/core/world.h"

namespace engine {

COMPONENT(LayoutElement, Component, FIELDS(minWidth, minHeight, grow, ignoreLayout));
COMPONENT(LayoutGroup, Component, FIELDS(padding, align));
COMPONENT(LineLayout, LayoutGroup, FIELDS(axis, spacing, stretch));
COMPONENT(GridLayout, LayoutGroup, FIELDS(cellSize, spacing, axis, perLine));
COMPONENT(SizeFitter, Component, FIELDS(width, height));

namespace {

// Smaller differences count as no change, so rounding errors cannot keep the rounds going.
constexpr float kTolerance = 0.01f;  // units
constexpr Vec2 kReadingWay{1, -1};

/// The enabled rules. Sizes flow both up and down the tree, so they are applied until none changes.
struct LayoutRules {
  static constexpr int kMaxRounds = 8;
  std::vector<LayoutRule*> enabled;

  LayoutRules() { EveryFrame(Phase::Layout, SettleLayouts); }
};

bool Resize(Rect& rect, Vec2 size) {
  if (Distance(rect.Size(), size) < kTolerance) return false;
  rect.SetSize(size);
  return true;
}

/// The upper left corner of a block that is aligned in a room.
Vec2 TopLeftOf(Vec2 block, const Box2& room, Align align) {
  // A 40 by 40 block centred in a room from 0 to 100 gets (50, 50) + 40 * (-0.5, 0.5), so its
  // upper left corner is at (30, 70).
  return room.At(ShareOf(align)) + block * (Vec2(0, 1) - ShareOf(align));
}

}  // namespace

void SettleLayouts() {
  bool resized = true;
  // The limit ends the loop even when two rules keep undoing each other's sizes.
  for (int round = 0; resized && round < LayoutRules::kMaxRounds; ++round) {
    resized = false;
    for (LayoutRule* rule : RunState<LayoutRules>().enabled) Guarded(rule, [&] { resized |= rule->Apply(); });
  }
}

void LayoutRule::OnEnabled() { RunState<LayoutRules>().enabled.push_back(this); }

void LayoutRule::OnDisabled() { std::erase(RunState<LayoutRules>().enabled, this); }

// The list is a member that every call refills, so a returned reference shows the items only until
// the next call.
const std::vector<LayoutGroup::Item>& LayoutGroup::Items() {
  items_.clear();
  for (const Object* child : object->ChildList()) {
    Rect* rect = child->IsActiveItself() ? child->Find<Rect>() : nullptr;
    if (!rect) continue;
    // Without a minimum, a growing child starts from the length it was given last time; the spare
    // length is then only what the room has gained or lost since.
    Item item{rect, rect->Size(), 0};
    if (const LayoutElement* element = child->Find<LayoutElement>()) {
      if (element->ignoreLayout) continue;
      if (element->minWidth > 0) item.size.x = element->minWidth;
      if (element->minHeight > 0) item.size.y = element->minHeight;
      item.grow = element->grow;
    }
    items_.push_back(item);
  }
  return items_;
}

Box2 LayoutGroup::Room() const {
  const Box2 bounds = BoundsOf(*object);
  return {bounds.min + Vec2(padding.left, padding.bottom), bounds.max - Vec2(padding.right, padding.top)};
}

bool LayoutGroup::Place(Rect& rect, Vec2 topLeft, Vec2 size) {
  const bool resized = Resize(rect, size);
  const Vec3 now = rect.object->LocalPosition();
  // A local position is that of the pivot, so this steps there from the corner: a 100 by 40
  // rectangle with a central pivot lies at the corner plus (50, -20).
  const Vec2 wanted = topLeft + size * (rect.Pivot() - Vec2(0, 1));
  // A move alone is not reported, as it changes no size that another rule could depend on.
  if (Distance(Vec2(now), wanted) >= kTolerance) rect.object->SetLocalPosition({wanted, now.z});
  return resized;
}

Vec2 LineLayout::Extent(const std::vector<Item>& items) const {
  const int along = IndexOf(axis), across = 1 - along;
  Vec2 extent(0);
  for (const Item& item : items) {
    // The first item adds no spacing: three items of 50 with a spacing of 10 take up 170.
    extent[along] += item.size[along] + (&item == items.data() ? 0 : spacing);
    extent[across] = std::max(extent[across], item.size[across]);
  }
  return extent;
}

bool LineLayout::Apply() {
  const int along = IndexOf(axis), across = 1 - along;
  const std::vector<Item>& items = Items();
  const Box2 room = Room();
  float weights = 0;
  for (const Item& item : items) weights += item.grow;
  Vec2 block = Extent(items);
  // This is negative when the items overflow the room, and growing items then shrink. With any
  // weight the block fills the room, so the alignment along the line no longer matters.
  const float spare = weights > 0 ? room.Size()[along] - block[along] : 0;
  block[along] += spare;

  bool resized = false;
  float start = TopLeftOf(block, room, align)[along];
  for (const Item& item : items) {
    Vec2 size = item.size;
    // With 100 to spare and weights 1 and 3, two items of 100 become 125 and 175.
    if (item.grow > 0) size[along] = std::max(size[along] + spare * item.grow / weights, 0.0f);
    if (stretch) size[across] = room.Size()[across];
    Vec2 topLeft = TopLeftOf(size, room, align);
    topLeft[along] = start;
    resized |= Place(*item.rect, topLeft, size);
    start += (size[along] + spacing) * kReadingWay[along];
  }
  return resized;
}

int GridLayout::CellsPerLine() const {
  if (perLine > 0) return perLine;
  // A line of n cells has n - 1 gaps, so one more spacing makes the division exact: a room of 320
  // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The tolerance keeps that from being cut
  // to 2, and the lower bound of 1 prevents a division by zero.
  const Vec2 fitting = (Room().Size() + spacing + kTolerance) / glm::max(cellSize + spacing, Vec2(1));
  return std::max(static_cast<int>(fitting[IndexOf(axis)]), 1);
}

Vec2 GridLayout::Extent(size_t count) const {
  if (count == 0) return Vec2(0);
  const float inLine = std::min<float>(CellsPerLine(), count);
  // The divisor is a float, so a part line counts as a whole one: 7 items at 3 per line need 3
  // lines.
  Vec2 cells(std::ceil(count / inLine));
  cells[IndexOf(axis)] = inLine;
  return cells * (cellSize + spacing) - spacing;
}

bool GridLayout::Apply() {
  const std::vector<Item>& items = Items();
  const Vec2 first = TopLeftOf(Extent(items.size()), Room(), align);
  const int inLine = CellsPerLine();
  bool resized = false;
  for (int i = 0; i < std::ssize(items); ++i) {
    Vec2 cell(i / inLine);
    cell[IndexOf(axis)] = i % inLine;
    resized |= Place(*items[i].rect, first + cell * (cellSize + spacing) * kReadingWay, cellSize);
  }
  return resized;
}

bool SizeFitter::Apply() {
  // A group goes first, so that a panel with both an image and children is fitted to the children.
  Measurable* measured = object->Find<LayoutGroup>();
  if (!measured) measured = object->Find<Measurable>();
  if (!measured) return false;
  Rect& rect = *Get<Rect>();
  const Vec2 size = rect.Size();
  // A width that is itself to be fitted must not limit the measurement, so it is passed as
  // infinite.
  const Vec2 natural = measured->NaturalSize(width ? std::numeric_limits<float>::infinity() : size.x);
  return Resize(rect, {width ? natural.x : size.x, height ? natural.y : size.y});
}

}  // namespace engine
