/*
 * Checks three menu parts: a paged grid of levels, a panel that offers ways to unlock something,
 * and a row of days that scrolls. Each is made from YAML or a template and then judged by its
 * positions, texts or active children.
 */
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "meta/economy/unlock_type_panel.h"
#include "meta/menus/level_list_maker.h"
#include "support/world_test.h"

namespace {

using engine::Vec2;
using meta::UnlockTypePanel;
using MenuParts = test::WorldTest;

TEST_F(MenuParts, TheGridFillsPagesRowByRowWithABackgroundForEach) {
  const auto maker = Make<meta::LevelListMaker>(R"(
    LevelListMaker: {copyLevel: Tile, pagebg: Page, tileYDistance: -20, positionOffset: [1, 2]}
    children: [{name: Tile, Rect: {}}, {name: Page, Rect: {}}])");
  const auto& tiles = maker->MakeList(20);
  Frames();

  // Tile 6 is in the second row, so y = 2 - 20 = -18. Tile 10 opens the second page, 1280 further
  // right, so x = 1 + 1280.
  EXPECT_EQ(tiles[6]->Get<engine::Rect>()->AnchoredPosition(), Vec2(11, -18));
  EXPECT_EQ(tiles[10]->Get<engine::Rect>()->AnchoredPosition(), Vec2(1281, 2));
  EXPECT_EQ(maker->object->ChildCount(), 22);
  EXPECT_EQ(maker->object->Child(0)->name, "Page_1");
  // Levels count from 1 here, while the list above counts from 0.
  EXPECT_EQ(maker->GetLevelPage(10), 0);
  EXPECT_EQ(maker->GetLevelPage(11), 1);
}

TEST_F(MenuParts, TheUnlockPanelShowsTheWaysOfItsKeyOrTheirMasks) {
  const auto panel = Make<UnlockTypePanel>(R"(
    UnlockTypePanel: {coinUnlockRoot: C, coinUnlockMaskRoot: c, watchUnlockRoot: W, watchUnlockMaskRoot: w,
                      coinPriceText: C}
    children: [{name: C, Text: {}}, {name: c}, {name: W}, {name: w}])");
  const std::tuple<const char*, bool, const char*> cases[] = {
      {"CoinAndWatchAd", true, "CW"},
      {"Coin", true, "C"},
      {"WatchAd", true, "W"},
      {"", true, "CW"},
      {"None", true, ""},
      {"", false, "cw"},
      {"Coin", false, "c"},
  };
  for (const auto& [key, available, expected] : cases) {
    panel->SetUnlockData(key, available, 1234567, {});
    std::string shown;
    // Spells the active children in their order, capitals for the ways and small letters for their
    // masks.
    for (const auto& child : panel->object->Children()) shown += child->IsActive() ? child->name : "";
    EXPECT_EQ(shown, expected) << key;
  }
  EXPECT_EQ(panel->coinPriceText->text, "1,234,567");
}

TEST_F(MenuParts, TheRowOfDaysScrollsOnFromWhereItStands) {
  std::vector<float> ends;
  for (const float moved : {0.f, 200.f}) {
    const auto panel = Make("{use: Economy/DailyPanel, DayLayoutMove: {showNumber: 3}}");
    const auto row = panel->Descendant("Days")->Get<engine::Rect>();
    Frames();
    row->SetAnchoredPosition(row->AnchoredPosition() + Vec2(moved, 0));  // before it scrolls, 0.2 s on
    Seconds(1.5);
    ends.push_back(row->AnchoredPosition().x);
    panel->DestroyNow();
  }
  // Scrolling to a fixed place would end both runs at the same x, with a difference of 0.
  EXPECT_NEAR(ends[1] - ends[0], 200, 1e-3);
}

}  // namespace
