// Fuel, lives, the daily bonus and the rewards for videos, worked by real taps.
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/input/input.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/level/car_park_game_rule.h"
#include "meta/economy/daily_bonus.h"
#include "meta/economy/fuel.h"
#include "meta/economy/lives.h"
#include "meta/rewards/fly_rewards.h"
#include "meta/rewards/flying_gift.h"
#include "scenarios/game_test.h"
#include "shell/data/progress.h"
#include "shell/scenes/loading.h"

namespace meta {
namespace {

using engine::FindByType;
using shell::Player;

// In seconds, as the script's `clock` line takes them.
constexpr int kDay = 24 * 60 * 60;

// Helpers for a player's purse, tank and lives. Time away is made by moving the clock, so days
// pass without being played.
class Economy : public test::GameTest {
 protected:
  // The preferences are written between two restarts. The first applies the settings, and the
  // second loads the scene with the preferences in place.
  void Open(const std::string& scene, std::string_view preferences = "") {
    UseSettings("ads: {fill: rewarded}");
    Play("pref FristTime_Set 1");
    Play(preferences);
    StartIn(scene);
    Play("wait 1.5");
  }

  // The clock moves before the restart, so the game finds on starting that the time has passed.
  void ComeBackAfter(int seconds) { Play(fmt::format("clock {}\nrestart\nwait 1", seconds)); }
  // Waits for the video to appear before waiting for it to go. Otherwise the second wait could end
  // before the video had begun.
  void WatchVideo() { Play("until text STAND-IN VIDEO\nuntil no object StandInVideo\nwait 1"); }

  /// Opens the daily bonus and presses its button twice. Gives the coins gained.
  int Claim() {
    const int before = Player()->money;
    // The second tap must pay nothing: a bonus paid twice would show as double the expected sum.
    Play("tap DailyButton\nwait 1\ntap Claim\ntap Claim\nwait 1");
    return Player()->money - before;
  }

  static float Fuel() { return Player()->gameOil; }
  static engine::Ref<engine::Object> Car() { return gameplay::CarParkGameRule::single()->userCar->object; }

  /// Metres gained along the vehicle's nose while a key is held.
  float Drive(const std::string& key, float seconds) {
    const engine::Vec3 from = Car()->Position();
    const engine::Vec3 nose = Car()->Forward();
    Play(fmt::format("key {} {}", key, seconds));
    // Measures along the direction the nose had before the drive, so reversing gives a negative
    // result and sideways drift adds nothing.
    return dot(Car()->Position() - from, nose);
  }
};

TEST_F(Economy, TheDailyBonusGrowsForAWeekAndStartsAgainAfterItOrAfterAGap) {
  Open("Garage");
  for (const int expected : {100, 200, 300, 400, 500, 600, 1000, 100, 200}) {
    Play("tap DailyButton\nwait 1\nrestart\nwait 1");  // a look without a claim must not advance the day
    EXPECT_EQ(Claim(), expected);
    ComeBackAfter(kDay);
  }
  // The loop has already moved on one day, so this makes two since the last claim. The missed day
  // sends the row back to 100 in place of 300.
  ComeBackAfter(kDay);
  EXPECT_EQ(Claim(), 100);
}

TEST_F(Economy, AVideoPaysTheDailyBonusOnceMoreAndAWildEntryCountsAsTheFirst) {
  Open("Garage", "pref DayNumber 99\npref NowDay 166");
  EXPECT_EQ(Claim(), 100);
  Play("tap ONCE MORE");
  WatchVideo();
  // Money and the claimed video are checked after a restart, so both must have been saved.
  ComeBackAfter(60);
  EXPECT_EQ(Player()->money, 700);
  EXPECT_TRUE(DailyBonusControl::HasGotAdsReward());
}

TEST_F(Economy, AVideoWatchedAfterMidnightCountsAsThatDaysClaim) {
  Open("Garage");
  Play(fmt::format("clock {}", 12 * 3600 - 120));  // two minutes to midnight
  EXPECT_EQ(Claim(), 100);
  // Three minutes from two before midnight leads one minute into the next day, with the panel
  // still open.
  Play("clock 180\ntap ONCE MORE");
  WatchVideo();
  EXPECT_EQ(Player()->money, 700);
  ComeBackAfter(60);
  Play("tap DailyButton\nwait 1\nexpect no text CLAIM\nexpect no text ONCE MORE");
  ComeBackAfter(kDay);
  // The video repeated the first day's bonus and took up the new day, so the next claim is the
  // second step, neither 300 nor a fresh 100.
  EXPECT_EQ(Claim(), 200);
}

TEST_F(Economy, TheDailyButtonOpensThePanelOnceADayAlsoAfterNewYear) {
  for (const bool opens : {true, false}) {
    // 365 is higher than the present day's number, as December's last day is after New Year, so a
    // test for a later day would keep the panel shut. The second round sets nothing and relies on
    // what the first one stored.
    Open("Garage", opens ? "pref oldDailyDayNumber 365" : "");
    engine::Spawn("Economy/DailyButton", {engine::FindByName("FWindow")});
    Play(opens ? "wait 1\nexpect text DAILY BONUS" : "wait 1\nexpect no text DAILY BONUS");
  }
}

TEST_F(Economy, FuelAndLivesRefillWhileAwayAlsoAcrossNewYear) {
  Play(fmt::format("clock {}", 199 * kDay + 11 * 3600 + 45 * 60));  // to a quarter to midnight
  Open("Garage", "pref UserData_gameOil 0.0\npref UserData_gamePP 1");
  ASSERT_EQ(Today(), 365);
  // Five minutes and ten seconds fill a quarter of the tank and give one life. The next hour
  // crosses midnight, when the day's number falls from 365 to 1, and must still count as time
  // passed.
  ComeBackAfter(310);
  EXPECT_NEAR(Fuel(), 25, 1);
  EXPECT_EQ(Player()->gamePP, 2);
  ComeBackAfter(3600);
  ASSERT_EQ(Today(), 1);
  EXPECT_EQ(Fuel(), 100);
  EXPECT_EQ(Player()->gamePP, 10);
}

TEST_F(Economy, FullLivesLightEveryCellAndAVideoGivesOneBack) {
  Open("Garage");
  EXPECT_EQ(FindByType<LifeSlider>()->LitCells(), 10);
  PPAdder::DecreasePLayerLife();
  Play("wait 1\ntap LifeCells/Plus\nwait 1");
  EXPECT_EQ(FindByType<LifeSlider>()->LitCells(), 9);
  Play("tap WATCH");
  WatchVideo();
  EXPECT_EQ(FindByType<LifeSlider>()->LitCells(), 10);
}

TEST_F(Economy, FreeDriveReversesRunsDryAndRefuels) {
  Open("ingame", "pref IsFreeMode 1\npref UserData_gameOil 0.9");
  // Reversing is tried first, while there is still a little fuel.
  EXPECT_LT(Drive("Down", 2), -2);
  Drive("Up", 7);
  // Closes the panel without refuelling. The brake brings the vehicle to rest, so that rolling on
  // is not taken for driving in the next check.
  Play("until text REFUEL\nwait 1\nkey Space 3\ntap BuyOilPanel/Pop/Window/Close\nkey Space 3");
  EXPECT_LT(Drive("Up", 2), 0.5);
  Play("until text REFUEL\nwait 1\ntap WATCH");
  WatchVideo();
  EXPECT_GT(Fuel(), 10);
  EXPECT_LT(Drive("Down", 2), -2);
}

TEST_F(Economy, FuelStopsBurningWithTheDrive) {
  Open("ingame", "pref IsFreeMode 1\npref UserData_gameOil 50.0");
  engine::Input().Push(engine::KeyEvent{engine::Key::Up, true});  // the throttle stays down into the garage
  Play("wait 1");
  shell::Loading::LoadScene("Garage");
  Play("until scene Garage");
  const float left = Fuel();
  Play("wait 30");  // which would burn 5 units, and refills 2 or 3
  engine::Input().Push(engine::KeyEvent{engine::Key::Up, false});
  EXPECT_GE(Fuel(), left);
}

TEST_F(Economy, TheFlyingGiftFillsTheTankEvenIfTheSceneEndsAtOnce) {
  Open("ingame", "pref IsFreeMode 1\npref UserData_gameOil 5.0");
  // Brings the gift on at once, without the usual wait.
  FindByType<FlyRewardControl>()->nowTime = 0;
  Play("wait 7\ntap Gift\nwait 1\ntap WATCH");
  WatchVideo();
  Play("expect text You got 100 % petrol.\ntap Ok");
  // The fuel has not arrived yet when the message closes. The scene is left at this very point,
  // and the full tank must arrive all the same.
  EXPECT_EQ(Fuel(), 5);
  engine::LoadScene("Cover");
  Play("until scene Cover");
  EXPECT_EQ(Fuel(), 100);
}

TEST_F(Economy, ALostLevelCanBeSkippedForAVideoWhileTheNextIsLocked) {
  Open("ingame");
  // The level is lost by letting its time run out after the tip card is put away.
  Play("until text HOW TO DRIVE\nwait 2\nkey Space\nwait 70\nuntil text LEVEL FAILED\ntap SKIP");
  WatchVideo();
  Play("until scene ingame\nexpect pref UserData_nowlevel 2\nexpect pref level2_isunlcok 1");

  // The skip above has unlocked the second level in the same saved data. Losing the first again
  // must therefore offer no skip.
  Open("ingame", "pref UserData_nowlevel 1");
  Play("until text HOW TO DRIVE\nwait 2\nkey Space\nwait 70\nuntil text LEVEL FAILED\nexpect no text SKIP");
}

}  // namespace
}  // namespace meta
