// The autopilot with a player's keys uses the keys alone, through the bindings a player's keys go through.
#include "engine/input/input.h"
#include "gameplay/level/car_park_game_rule.h"
#include "playtest/autopilot/pilot.h"
#include "scenarios/game_test.h"
#include "shell/data/progress.h"

namespace {

TEST(PlayersHands, WinTheMissionsThatNeedAButtonWithTheKeysAlone) {
  // Ploughing taps the plough's switch, selling a good, feeding steers the dinosaur with its stick.
  for (const int level : {4, 7, 10}) {
    playtest::Driver driver;
    driver.options.game.scene = "ingame";
    driver.Restart();
    shell::Player()->nowlevel = level;
    int fingers = 0;
    driver.beforeFrame = [&] {
      for (const engine::Touch& touch : engine::Input().Touches()) fingers += touch.id >= engine::kMouseTouch;
    };
    EXPECT_NO_THROW(playtest::Pilot(driver, playtest::Hands::Kind::keys).PlayLevel()) << level;
    EXPECT_TRUE(gameplay::CarParkGameRule::single()->isWin) << level;
    EXPECT_EQ(fingers, 0) << level;
    driver.Finish();
  }
}

}  // namespace
