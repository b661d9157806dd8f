/*
 * Clones a template tile, and if set a page background, and places the clones by page, column and
 * row or at remembered positions. MakeList does the whole job in one go and destroys both
 * templates at the end, so it can serve only once. The tiles stay in the list, and the layout
 * methods can move them again later.
 */
#include "meta/menus/level_list_maker.h"

#include "engine/core/core.h"
#include "engine/ui/rect.h"

namespace meta {

using engine::Object;
using engine::Rect;
using engine::Ref;
using engine::Vec2;

COMPONENT(LevelListMaker, engine::Component,
          FIELDS(copyLevel, pagebg, tileX, tileY, tileXDistance, tileYDistance, pageDistance, makeNumber,
                 positionOffset, useYDir, autoMaker, freashPosition, list, positions, freshPosBySelf),
          METHODS(FreashPosition, freashPositionByRemenberPos, getPositions));

namespace {

constexpr int kMostTiles = 1'000'000;

Ref<Object> NumberedCopy(const Ref<Object>& original, int number) {
  const Ref<Object> copy = engine::Instantiate(original, {.parent = original->Parent()});
  copy->name = fmt::format("{}_{}", original->name, number);
  return copy;
}

}  // namespace

void LevelListMaker::OnCreated() {
  if (autoMaker) MakeList(makeNumber);
}

void LevelListMaker::OnFrame() {
  if (freashPosition) FreashPosition();
}

const std::vector<Ref<Object>>& LevelListMaker::MakeList(int number) {
  list.clear();
  // A request for 0 or fewer still gives one tile, and the upper bound caps a runaway number.
  const int count = std::clamp(number, 1, kMostTiles);
  for (int made = 1, page = 0; made <= count; ++made) {
    list.push_back(NumberedCopy(copyLevel, made - 1));
    // With 30 tiles at 10 a page, backgrounds are added at tiles 1, 10 and 20. The test against
    // count stops tile 30 from adding a fourth, empty page.
    if (pagebg && made < count && made / GetPageCountPer() == page) AddPageBackground(page++);
  }
  freshPosBySelf ? freashPositionByRemenberPos() : FreashPosition();
  copyLevel->Destroy();
  if (pagebg) pagebg->Destroy();
  return list;
}

void LevelListMaker::AddPageBackground(int page) {
  const Ref<Object> background = NumberedCopy(pagebg, page);
  background->Get<Rect>()->SetAnchoredPosition(PageOffset(page));
  // First among its siblings, ahead of the tiles already copied.
  background->SetSiblingIndex(0);
}

Vec2 LevelListMaker::PageOffset(int page) const {
  return (useYDir ? Vec2(0, pageDistance) : Vec2(pageDistance, 0)) * static_cast<float>(page);
}

void LevelListMaker::FreashPosition() {
  for (int i = 0; i < std::ssize(list); ++i) {
    const int place = i % GetPageCountPer();
    // With the default 5 by 2 page, index 17 is place 7 on page 1: column 2, row 1. That gives x
    // 20 plus 1280 and y 10, before positionOffset.
    const Vec2 onPage = Vec2(place % tileX, place / tileX) * Vec2(tileXDistance, tileYDistance);
    list[i]->Get<Rect>()->SetAnchoredPosition(positionOffset + onPage + PageOffset(i / GetPageCountPer()));
  }
}

void LevelListMaker::freashPositionByRemenberPos() {
  // Stops at the shorter of the two lists; tiles without a remembered position stay where they
  // are.
  for (std::size_t i = 0; i < std::min(list.size(), positions.size()); ++i)
    list[i]->Get<Rect>()->SetAnchoredPosition(Vec2(positions[i]));
}

void LevelListMaker::getPositions() {
  // Adds to the end of positions and does not clear what is there.
  for (const Ref<Object>& tile : list) positions.emplace_back(tile->Get<Rect>()->AnchoredPosition(), 0);
}

}  // namespace meta
