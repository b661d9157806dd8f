// What the services add to a level: its four interstitials, the back key and rate-me.
#include "engine/content/scenes.h"
#include "gameplay/level/car_park_game_rule.h"
#include "scenarios/game_test.h"
#include "shell/data/progress.h"
#include "shell/messages/notification_center.h"

namespace gameplay {
namespace {

class LevelServices : public test::GameTest {
 protected:
  static CarParkGameRule& Rule() { return *CarParkGameRule::single(); }

  /// Enters the second level, which has no tip card.
  void Enter(const std::string& fill) {
    UseSettings("ads: {fill: " + fill + "}");
    Play("until scene Splash\nwait 1");
    // The level is chosen while the splash is up, so it is in place when the scene loads.
    shell::Player()->nowlevel = 2;
    engine::LoadScene("ingame");
    Play("until scene ingame\nwait 1");
  }

  // Posts the message of a finished mission, so no driving is needed to reach the result.
  void Win() { shell::Hub()->PostNotification(&Rule(), "MissionComplete"); }

  /// Sits through the interstitial of that position, and gives the time scale that it leaves.
  float SitThrough(const std::string& position) {
    // The count must be exactly 1, so a test can call this only once for each position.
    Play("until object StandInInterstitial\nexpect pref \"" + position + "_interstitial popup times {0}\" 1");
    // Both the level's time and the unscaled clock must stand still for three seconds, which a
    // time scale of 0 alone would not ensure.
    const std::pair before(Rule().time, engine::Time().unscaled);
    Play("wait 3");
    EXPECT_EQ(std::pair(Rule().time, engine::Time().unscaled), before) << position;
    Play("tap CloseAd\nwait 1\nexpect no object StandInInterstitial");
    return engine::Time().scale;
  }
};

TEST_F(LevelServices, PlayPauseAndFailureEachShowAnInterstitialOverASuspendedGame) {
  Enter("all");
  EXPECT_EQ(SitThrough("GamePlay"), 1);
  Play("tap PauseButton");
  // Closing the interstitial must not end the pause under it, so the scale stays 0 until RESUME.
  EXPECT_EQ(SitThrough("GamePause"), 0);
  Play("tap RESUME\nwait 1");
  EXPECT_EQ(engine::Time().scale, 1);
  // Leaves a tenth of a second, so the level fails almost at once.
  Rule().time = 0.1f;
  EXPECT_EQ(SitThrough("GameFail"), 0);
  Play("expect text LEVEL FAILED");
}

TEST_F(LevelServices, TheThirdWinShowsAnInterstitialThenRateMeAndOnlyThenTheResultButtons) {
  Enter("all");
  SitThrough("GamePlay");
  // Two levels are already on the list, so this win is the third. It adds level 2 at the end.
  Play("pref Rateme_nowLevel 1,5");
  Win();
  EXPECT_EQ(SitThrough("GameComplete"), 0);
  Play(R"(
until text Are you enjoying
tap Yes
wait 2
expect no text NEXT
tap Maybe later
until text NEXT
expect pref Rateme_nowLevel 1,5,2)");
}

TEST_F(LevelServices, TheClockStandsBehindTheExitDialogAndAPauseOutlastsIt) {
  Enter("none");
  Play("key Escape\nuntil text QUIT GAME");
  const float timeLeft = Rule().time;
  Play("wait 2");
  EXPECT_EQ(Rule().time, timeLeft);
  Play("tap No\nwait 1");
  EXPECT_LT(Rule().time, timeLeft);

  // Here the dialog opens over a pause. Answering No must give back the paused state and not a
  // running game.
  Play("tap PauseButton\nkey Escape\ntap No\nwait 1");
  EXPECT_EQ(engine::Time().scale, 0);
}

}  // namespace
}  // namespace gameplay
