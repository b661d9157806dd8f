/*
 * Walks through the title, the garage and the level and map pickers as a player would, and checks
 * which scene opens and what is saved. Open writes preferences and then starts a scene, so each
 * test sets up its own money and unlocked items. Most steps are script lines; a few tests call a
 * handler directly where a tap could not reach the case. The purchases share one body that is run
 * for each row of a table.
 */
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/vehicle/party_bus.h"
#include "meta/garage/carousels.h"
#include "meta/garage/garage.h"
#include "meta/garage/item_buy_button.h"
#include "meta/menus/cover.h"
#include "meta/menus/navigation.h"
#include "scenarios/game_test.h"
#include "shell/data/progress.h"

namespace {

using engine::FindByType;
using meta::Garage;

class Menus : public test::GameTest {
 protected:
  /// Starts in a scene with the preferences that these script lines set.
  void Open(const std::string& scene, std::string_view preferences = "") {
    // The preferences go in before the scene starts, so that it finds them when it loads.
    Play(preferences);
    StartIn(scene);
    Play("wait 1");
  }

  /// Whether a tap on the middle of the object fails because something else is hit there.
  bool IsCovered(const std::string& target) {
    // Only a failure that mentions the cover counts; a missing object gives false as well, so a
    // misspelt name cannot pass for a locked control. If nothing is in the way, the tap really
    // takes effect.
    try {
      Play("tap " + target);
      return false;
    } catch (const std::exception& error) {
      return engine::Contains(error.what(), "covered");
    }
  }
};

// Level_1 is tapped twice. The first time it is locked and the garage must still be there 2 s
// later; after Level_0 has been won it must open. The names count from 0, so Level_1 is saved as
// level 2.
TEST_F(Menus, LeadFromTheTitleThroughALevelAndBackToTheGarage) {
  Play(R"(
    pref FristTime 2
    until scene Cover
    wait 1
    tap PLAY
    until scene Garage
    wait 1
    tap PLAY
    tap Levels
    wait 0.5
    tap Level_1
    wait 2
    expect scene Garage
    tap Level_0
    until scene ingame
    drive
    until text GARAGE
    wait 3
    tap GARAGE
    until scene Garage
    wait 1
    tap PLAY
    tap Levels
    wait 0.5
    tap Level_1
    until scene ingame
    expect pref UserData_nowlevel 2
  )");
}

TEST_F(Menus, TheBackButtonGoesOneStepAtATime) {
  // With level 11 as the current one, the picker opens on a later page. The script drags back from
  // there to reach Level_1.
  Open("Garage", "pref UserData_nowlevel 11\npref level11_isunlcok 1");
  Play(R"(
    tap PLAY
    tap Levels
    wait 1
    expect text 11
    drag Pager 600 0
    wait 1
    tap Level_1
    tap Back
    until no text CHOOSE A LEVEL
    tap Back
    until no text CHOOSE A MAP
    tap SettingsButton
    wait 0.5
    tap MusicToggle
    expect pref MusicVolume 0.0
    tap Back
    wait 0.5
    tap SettingsButton
    wait 0.5
    expect text SETTINGS
    tap Back
    tap Back
    until scene Cover
  )");
}

TEST_F(Menus, TheFirstPlayIsACareerLevelOnAnOpenMap) {
  // The saved state asks for free mode on scene3. Playing from the title must replace both, which
  // the preferences show once the level has started.
  Open("Cover", "pref FristTime_Set 1\npref IsFreeMode 1\npref UserData_nowScene scene3");
  Play(R"(
    tap PLAY
    until scene ingame
    expect pref IsFreeMode 0
    expect pref UserData_nowScene scene1
  )");
}

TEST_F(Menus, TheTitlesSettingsOpenAgainAfterTheirCloseButton) {
  Open("Cover");
  Play(R"(
    tap Settings
    wait 0.5
    tap SettingsWindow/Appear/Window/Close
    wait 0.5
    expect no text MUSIC
    tap Settings
    wait 0.5
    expect text MUSIC
  )");
}

TEST_F(Menus, FreeDriveWithoutAStarGoalIsBoughtAndNeverUsesALockedMap) {
  // The player has exactly the price of free drive and a current map that is not unlocked.
  Open("Cover", "pref UserData_unlockStarsNumber 0\npref UserData_money 3000\npref UserData_nowScene scene2");
  // With a goal of 0 stars there is no share to work out, and the bar must still come out as an
  // exact 0.
  EXPECT_EQ(FindByType<meta::Cover>()->unlockBar->Get<engine::Image>()->fillAmount, 0);
  Play(R"(
    tap FreeDrive
    wait 0.5
    tap 3,000
    expect pref UserData_money 0
    tap FreeDrive
    until scene Garage
    expect pref IsFreeMode 1
    wait 1
    tap PLAY
    expect pref UserData_nowScene scene1
  )");
}

// One thing that can be bought, with the way to it and the trace that it leaves.
struct Purchase {
  const char* name;
  int price;
  const char* choose;  ///< script lines up to the offer
  const char* buy;     ///< and those that take it
  // Absent before the purchase and 1 after it. For the upgrade this is the level itself, which the
  // first upgrade brings to 1.
  const char* savedFlag;
};

class Buying : public Menus, public testing::WithParamInterface<Purchase> {
 protected:
  // Starts the garage afresh with this many coins. The 1.5 s between choosing and buying let a
  // dragged list come to rest on its item.
  void BuyWith(int coins) {
    Open("Garage", fmt::format("pref UserData_money {}", coins));
    Play(fmt::format("{}\nwait 1.5\n{}\nwait 0.5", GetParam().choose, GetParam().buy));
  }
};

TEST_P(Buying, TakesExactlyThePriceAndIsRefusedOneCoinShort) {
  // One coin short, nothing may be saved or taken, and the refusal must lead on to the coin shop.
  BuyWith(GetParam().price - 1);
  Play(fmt::format("expect pref {} none\nexpect text Not enough cash\ntap Yes\nuntil text COIN SHOP",
                   GetParam().savedFlag));
  EXPECT_EQ(shell::Player()->money, GetParam().price - 1);

  // The exact price must be enough and leave 0. The restart shows that both the item and the
  // payment were saved.
  BuyWith(GetParam().price);
  Play(fmt::format("restart\nexpect pref {} 1\nexpect pref UserData_money 0", GetParam().savedFlag));
}

// A drag of -140 moves a list on to its next item, and 140 moves it back. Going back from the
// first wheel leads round to the last, so that row buys Wheel5. The fleet is checked by its last
// car.
INSTANTIATE_TEST_SUITE_P(
    Garage, Buying,
    testing::Values(Purchase{"Car", 5000, "drag CarBanner/List -140 0", "tap BuyCar", "car2_isunlcok"},
                    Purchase{"Paint", 100, "tap PAINT\nwait 0.5\ndrag PaintBanner/List -140 0", "tap BuyItem",
                             "car1_Paint2_isunlcok"},
                    Purchase{"Wheels", 300, "tap WHEELS\nwait 0.5\ndrag WheelBanner/List 140 0",
                             "tap BuyItem", "car1_Wheel5_isunlcok"},
                    Purchase{"Upgrade", 150, "tap UPGRADE", "tap BuyUpgrade", "car1_nowLevel"},
                    Purchase{"Map", 800, "tap PLAY\nwait 0.5\ntap Map_1", "tap 800\nwait 0.5\ntap Yes",
                             "scene2_isunlcok"},
                    Purchase{"Fleet", 30000, "tap AllCars", "tap BuyAllCars", "car8_isunlcok"}),
    [](const auto& test) { return test.param.name; });

TEST_F(Menus, VideosUnlockACarAndAPaintAndPayCoins) {
  // Waits for the video to appear before waiting for it to go, since the second wait alone would
  // be over at once. The reward gets 2 s more to arrive.
  const std::string watch = "\nuntil object StandInVideo\nuntil no object StandInVideo\nwait 2\n";
  Open("Garage");
  Play("tap Next\nwait 0.5\ntap WatchForCar" + watch + "expect pref car2_isunlcok 1");
  // The car just unlocked is the one on show, so the paint won here belongs to car2.
  Play("tap PAINT\nwait 0.5\ndrag PaintBanner/List -140 0\nwait 1.5\ntap WatchForItem" + watch +
       "expect pref car2_nowpaint car2_Paint2");
  Play("tap Coins/Plus\nwait 0.5\ntap SmallOffer" + watch + "expect pref UserData_money 650");
  // The larger offer adds 400 to the 650 saved just before.
  Play("tap LargeOffer/Watch" + watch + "expect pref UserData_money 1050");
}

TEST_F(Menus, AMapCanBeBoughtAsItsPanelCloses) {
  Open("Garage", "pref UserData_money 800");
  Play("tap PLAY\nwait 0.5\ntap Map_1\nwait 0.5\ntap 800");
  // The panel is closed while the question about the purchase is still open. Answering Yes
  // afterwards must still buy the map.
  FindByType<meta::LevelAndScenePanelControl>()->Hide();
  Play(
      "wait 1\ntap Yes\nwait 1\ntap PLAY\nwait 1\ntap Levels\nuntil text CHOOSE A LEVEL\nexpect pref "
      "scene2_isunlcok 1");
}

TEST_F(Menus, ALockedCarOrMapCannotBePlayed) {
  Open("Garage");
  Play("tap Next");
  // For a locked car each of these must lie under something that takes the tap.
  for (const char* control : {"Play", "PaintButton", "WheelButton", "UpgradeButton"})
    EXPECT_TRUE(IsCovered(control)) << control;
  // Enter must not get past the lock that stops a tap. Previous then goes back to a car that may
  // be played, so that only the locked map is left to stop the player.
  Play("key Enter\nwait 0.5\nexpect no text CHOOSE A MAP\ntap Previous\ntap PLAY\nwait 0.5\ntap Map_2");
  EXPECT_TRUE(IsCovered("Levels"));
  Play("key Enter\nwait 0.5\nexpect no text CHOOSE A LEVEL");
}

TEST_F(Menus, TheLevelHasTheChosenPaintWheelsAndSpeedButNotAPreview) {
  Open("Garage", "pref UserData_money 400");
  // The second wheel is bought and the list is then dragged on to a third, which is only looked
  // at. Opening the upgrades must drop that preview.
  Play(R"(
    tap PAINT
    wait 0.5
    drag PaintBanner/List -140 0
    wait 1.5
    tap BuyItem
    tap WHEELS
    wait 0.5
    drag WheelBanner/List -140 0
    wait 1.5
    tap BuyItem
    drag WheelBanner/List -140 0
    wait 1.5
    tap UPGRADE
    wait 0.5
    tap BuyUpgrade
    expect pref car1_nowwheel car1_Wheel2
  )");
  // Taken in the garage once the preview is over, to be compared with the wheels in the level.
  const auto wheels = FindByType<gameplay::PartyBus>()->wheel->texture;
  Play("tap PLAY\ntap Levels\nwait 0.5\ntap Level_0\nuntil scene ingame\nwait 2");

  const auto car = shell::GameDataExtensions::TryGetCustom<shell::CarData>("car1");
  const auto driven = FindByType<gameplay::PartyBus>();
  // Index 1 is the second paint, the one bought above. One upgrade adds speedAdd once.
  EXPECT_EQ(driven->body->color, car->paint_list[1]->paintcolor.Get());
  EXPECT_EQ(driven->wheel->texture, wheels);
  EXPECT_EQ(driven->Get<engine::CarController>()->maxspeed, car->speed + car->speedAdd);
}

TEST_F(Menus, ThereIsNoSixthUpgrade) {
  Open("Garage", "pref car1_nowLevel 4");
  Play("tap UPGRADE\nwait 0.5\ntap BuyUpgrade");
  const auto garage = FindByType<Garage>();
  // Called directly, so the handler itself has to refuse at level 5, whatever has become of the
  // button. The money shows one payment, not two.
  garage->OnClickUpdate();
  Play("expect pref car1_nowLevel 5\nexpect pref UserData_money 350\nwait 0.5\nexpect no text NEXT UPGRADE");
  EXPECT_EQ(garage->speedLevel->fillAmount, garage->speedMaxLevel1->fillAmount);
}

TEST_F(Menus, EveryWayToChangeTheCarBringsItsOwnPaints) {
  Open("Garage");
  const auto garage = FindByType<Garage>();
  // Checks the chosen car and then the keys of the paint cells on show, which begin with the name
  // of their car.
  const auto expectPaintsOf = [&](const std::string& car) {
    EXPECT_EQ(garage->GetNowCar()->Key, car);
    for (const auto& cell : garage->paintScroller->activeCellViews)
      EXPECT_THAT(cell.As<meta::CarItemsView>()->_data->Key, testing::StartsWith(car));
  };
  garage->OnRight();
  expectPaintsOf("car2");
  garage->OnLeft();
  // One step to the left returns to car1 and the next must stay there, since the cars do not go
  // round.
  garage->OnLeft();
  expectPaintsOf("car1");

  const auto button = engine::NewObject("Row")->Add<meta::ItemBuyButton>();
  // The button is made by hand and disabled, so that only the direct call below acts.
  button->SetEnabled(false);
  button->type = meta::ItemBuyButton::ItemType::car;
  // Cars count from 0 here, so index 6 is car7.
  button->cdata = garage->cars[6];
  button->ChangeData();
  expectPaintsOf("car7");
}

}  // namespace
