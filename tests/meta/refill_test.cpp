// The fuel and life timers, on a wall clock that moves with the frames and jumps when told.
#include "engine/content/templates.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "meta/economy/fuel.h"
#include "meta/economy/lives.h"
#include "shell/data/progress.h"
#include "support/world_test.h"

namespace meta {
namespace {

using shell::Player;

class Refill : public test::WorldTest {
 protected:
  /// Moves the wall clock on, and lets a frame see it.
  void Jump(double seconds) {
    Calendar().Skip(seconds);
    Frames();
  }
};

// A life takes 300 s.
TEST_F(Refill, TheFrameThatGivesALifeShowsNoWaitAndALateOneKeepsTheWaitShown) {
  Player()->gamePP = 5;
  const auto timer = PPAdder::GetSington();
  Frames();
  Jump(300);
  EXPECT_EQ(Player()->gamePP, 6);
  EXPECT_LE(timer->nowLifeWaitTime(), 0);
  EXPECT_GT(timer->nowLifeWaitTime(), -1);
  Frames();
  const float shown = timer->nowLifeWaitTime();
  EXPECT_NEAR(shown, 300, 1);

  Jump(1000);  // two lives and a third of one late, which is dropped
  EXPECT_EQ(Player()->gamePP, 8);
  EXPECT_EQ(timer->nowLifeWaitTime(), shown);
  Frames();
  EXPECT_NEAR(timer->nowLifeWaitTime(), 300, 1);
}

TEST_F(Refill, TheLivesDialogCountsDownWhileLivesAreBelowTheirCeiling) {
  const struct {
    int lives, ceiling;
    bool countsDown;
  } cases[] = {{5, 10, true}, {12, 20, true}, {5, 5, false}};
  PPAdder::GetSington();
  Frames();
  for (const auto& c : cases) {
    Player()->maxPP = c.ceiling;
    Player()->gamePP = c.lives;
    engine::Prefs().SetInt("playerLife", c.lives);
    const auto dialog = engine::Spawn("PPAddCanvas")->Get<PPAdderCanvas>();
    Frames(2);
    EXPECT_EQ(dialog->remainTime_OneLife->text != "00:00", c.countsDown) << c.lives << " of " << c.ceiling;
    dialog->object->DestroyNow();
  }
}

// A unit of fuel takes 12 s, and the tank holds 100.
TEST_F(Refill, TheTimeToAFullTankCountsFromTheStampOnADueFrameAndStaysOnALateOne) {
  Player()->gameOil = 50;
  const auto timer = OilAdder::GetSington();
  Frames();
  EXPECT_NEAR(timer->remainAddoilTime, 12 + 50 * 12, 0.1);

  Jump(12);
  EXPECT_EQ(Player()->gameOil, 51);
  EXPECT_NEAR(timer->remainAddoilTime, 49 * 12, 0.1);
  Frames();
  const float shown = timer->remainAddoilTime;

  Jump(100);
  EXPECT_EQ(Player()->gameOil, 58);
  EXPECT_EQ(timer->remainAddoilTime, shown);
  Frames();
  EXPECT_NEAR(timer->remainAddoilTime, 12 + 42 * 12, 0.1);

  Player()->gameOil = 100;
  Jump(12);
  EXPECT_EQ(timer->remainAddoilTime, 0);
}

}  // namespace
}  // namespace meta
