// The whole game, as one player would play it.
#include "playtest/autopilot/pilot.h"
#include "playtest/screen.h"
#include "scenarios/game_test.h"
#include "shell/data/mode_info.h"
#include "shell/data/progress.h"
#include "support/sanitized.h"

namespace {

using playtest::ShowsText;
using shell::Player;

// Plays through the buttons. BuyTheNextVehicleIfAffordable and Choose expect the garage to be
// open, while WinAndGoOn waits for the level itself and leaves by NEXT.
class Career : public test::GameTest {
 protected:
  void WinAndGoOn() {
    Play("until scene ingame\ndrive");
    // The question about enjoying the game can come before the result buttons, so either text ends
    // the wait. Answering No brings NEXT.
    driver.Until([] { return ShowsText("NEXT") || ShowsText("Are you enjoying"); }, "the result");
    if (!ShowsText("NEXT")) Play("tap No\nuntil text NEXT");
    Play("tap NEXT");
  }

  void BuyTheNextVehicleIfAffordable(int level) {
    // The first vehicle is owned from the start, so with none bought the next is car2, and after
    // three purchases it is car5.
    const auto next = shell::GameDataExtensions::TryGetCustom<shell::CarData>(
        fmt::format("car{}", boughtBefore.size() + 2));
    if (!next || Player()->money < next->money) return;
    Play("tap Next\nwait 1\ntap BuyCar\nwait 3");
    boughtBefore.push_back(level);
  }

  // The buttons count from zero: level 5 is Level_4.
  void Choose(int level) {
    Play(fmt::format("tap PLAY\nwait 0.5\ntap Levels\nwait 1.5\ntap Level_{}", level - 1));
  }

  std::vector<int> boughtBefore;  ///< for each vehicle, the level that it was first driven in
  int freeDriveOpenedAfter = 0;
};

TEST_F(Career, RunsFromAFreshStartToTheLastLevelAndOnIntoFreeDrive) {
  Play("until scene Cover\nwait 1\ntap PLAY");
  for (int level = 1; level <= playtest::kLevelCount; ++level) {
    // A sanitized run ends here after four levels, without the totals or the free drive below.
    if (test::kSanitized && level > 4) return;
    SCOPED_TRACE(fmt::format("level {}", level));
    // The first level is entered from the cover, so there is no garage to shop or choose in.
    if (level > 1) {
      Play("until scene Garage\nwait 1.5");
      BuyTheNextVehicleIfAffordable(level);
      Choose(level);
    }
    WinAndGoOn();
    // Moves on for as long as the mode stays locked. If it is still locked after level 8 and opens
    // with level 9, the value stays 9.
    if (!shell::ModeInfo::GetSington()->UnlockFreeMode()) freeDriveOpenedAfter = level + 1;
  }
  fmt::print("vehicles bought before levels {}; free drive after level {}\n", fmt::join(boughtBefore, ", "),
             freeDriveOpenedAfter);
  EXPECT_GE(boughtBefore.size(), 6);
  EXPECT_THAT(freeDriveOpenedAfter, testing::AllOf(testing::Ge(8), testing::Le(12)));

  // The restart comes first, so the unlocked level and the free drive button must come from saved
  // progress.
  Play(R"(
    until scene Cover
    restart
    until scene Cover
    wait 1
    expect pref level40_isunlcok 1
    tap FreeDrive
    until scene Garage
    wait 1
    tap PLAY
    until scene ingame
    wait 2
    key Down 2
  )");
  // Circles until the tank is dry. The limit of 15 minutes ends the test even if the fuel never
  // runs out.
  for (int minute = 0; minute < 15 && !ShowsText("REFUEL"); ++minute) Play("key Up+Left 60");
  EXPECT_LE(Player()->gameOil, 0);
  Play("tap WATCH\nuntil object StandInVideo\nuntil no object StandInVideo\nwait 1");
  EXPECT_GT(Player()->gameOil, 10);
}

}  // namespace
