// Ads, the exit dialog and rate-me, worked by real taps and keys.
#include "engine/content/content_index.h"
#include "engine/content/scenes.h"
#include "engine/platform/device.h"
#include "scenarios/game_test.h"
#include "services/ads/reward_buttons.h"
#include "services/dialogs/rateme_level_handler.h"
#include "shell/time/time_manager.h"
#include "support/analytics_file.h"

namespace services {
namespace {

using testing::ElementsAre;

// Start sets up the scene and the ad supply, Win reports finished levels, and the tests then
// answer whatever appears. Start does not reset the count of continued levels, so expected totals
// add up through a whole test.
class Services : public test::GameTest {
 protected:
  /// Starts in a bare scene with two video buttons, a video offer and a rate button.
  void Start(const std::string& fill) {
    UseSettings("ads: {fill: " + fill + "}");
    StartIn("Cover");
    engine::TheContent().Put("Scenes/Cover.scene.yaml", R"(children:
  - {use: Services/Scene, with: {banner: BOTTOM}}
  - use: Ui/Canvas
    children:
      - {name: Left, use: Services/VideoButton, with: {keyword: left}, at: [-400, 0]}
      - {name: Right, use: Services/VideoButton, with: {keyword: right}}
      - {use: Services/VideoOffer, at: [400, 0]}
      - {use: Services/RateButton, at: [0, 200]}
      - {name: FWindow})");
    Play("wait 1");
  }

  void Win(std::initializer_list<int> levels) {
    // The callback runs when the player may go on, so a level whose question is still open is not
    // yet counted.
    for (const int level : levels)
      RatemeLevelHandler::Instance()->CompleteLevel(engine::ToText(level), [this] { ++continued; });
    Play("wait 0.5");
  }

  int continued = 0;
};

TEST_F(Services, AWatchedVideoPaysItsOwnButtonOnceAndOneClosedEarlyPaysNothing) {
  Start("rewarded");
  // Left is closed once by its button after 4 seconds and once by Escape after 1, which gives two
  // taps and no success. Right runs for 7 seconds untouched and pays once. Escape must close the
  // video without also opening the exit dialog.
  Play(R"(
tap Left
until text STAND-IN VIDEO
wait 4
tap CloseAd
wait 1
tap Left
wait 1
key Escape
wait 1
expect no object StandInVideo
expect no object ExitGame
tap Right
wait 7
expect no object StandInVideo
expect pref "left_tap times {0}" 2
expect pref "left_success times {0}" none
expect pref "right_success times {0}" 1)");
}

TEST_F(Services, WithoutVideosTheButtonsSayWhy) {
  Start("none");
  // OK dismisses the first message before NoVideo is tapped, so that the second wait is not met by
  // the old text.
  Play(R"(
tap Left
until text Please check you internet connection!
tap OK
tap NoVideo
until text Please check you internet connection!
expect no object StandInVideo)");
}

TEST_F(Services, TheSplashShowsAnInterstitial) {
  // Start is not used here because it begins in Cover, which comes after the splash.
  UseSettings("ads: {fill: all}");
  Play(R"(
until text STAND-IN AD
tap CloseAd
until scene Cover
expect pref "SplashScreen_interstitial popup times {0}" 1)");
}

TEST_F(Services, TheBackKeyOpensTheExitDialogUnderAnInterstitialAndYesQuitsWithAllSaved) {
  Start("all");
  // A scale other than 1 shows whether the earlier value is put back after the ad, and not just a
  // fixed normal speed.
  shell::TimeManager::SetScale(0.5f);
  Play("expect text STAND-IN BANNER\nkey Escape\nuntil text STAND-IN AD");
  const double suspendedAt = engine::Time().game;
  Play("wait 3");
  // Game time must stand still under the ad, although the script's own wait goes on.
  EXPECT_EQ(engine::Time().game, suspendedAt);
  // The second Escape must leave the dialog open and bring no further ad: No is still there to tap
  // afterwards, and the events list only two interstitials.
  Play("tap CloseAd\nuntil text QUIT GAME\nexpect no text STAND-IN BANNER\nwait 1\nkey Escape\nwait 0.5");
  EXPECT_EQ(engine::Time().scale, 0.5f);
  Play(R"(
tap No
until text STAND-IN BANNER
key Escape
tap CloseAd
tap Yes
expect quit
restart
expect pref "exit page exit tap times {0}" 1)");
  // The order matters: each ad comes before its dialog page, and the number at the end rises with
  // each repeat of the same event.
  EXPECT_THAT(test::SentEvents(driver.options.game.dataFolder),
              ElementsAre("ExitDialog_interstitial_popup_times_1", "exit_page_display_times_1",
                          "exit_page_close_tap_times_1", "ExitDialog_interstitial_popup_times_2",
                          "exit_page_display_times_2", "exit_page_exit_tap_times_1"));
}

TEST_F(Services, RateMeComesAfterEveryThirdNewLevelTwiceInARunUntilAStarIsGiven) {
  Start("none");
  // The repeated 2 continues but is not a new level, so the question comes at 3 and holds that
  // level back: 1, 2 and 2 make 3 continued.
  Win({1, 2, 2, 3});
  EXPECT_EQ(continued, 3);
  Play("expect text Are you enjoying Haulpark ?\ntap No\nexpect no object MessageBox");
  Win({4, 5, 6});
  Play("tap Yes\nuntil text Show your love");
  EXPECT_EQ(continued, 6);
  Play("tap Rating/Close");
  Win({7, 8, 9});
  Play("expect no object MessageBox\nexpect pref Rateme_preLevel 1,2,3,4,5,6");
  // Answering No released level 3, levels 4 and 5 passed, and closing the rating released 6,
  // making 7. The last three pass without a question, since two have been asked in this run.
  EXPECT_EQ(continued, 10);

  Start("none");
  // In the new run a single win brings the question, even for a level reported before. Giving a
  // star then releases it, and the three later levels pass unasked: 10 + 1 + 3 = 14.
  Win({1});
  Play("tap Yes\ntap Star2\nexpect no object MessageBox\nexpect pref ratemeDisabled 1");
  EXPECT_THAT(engine::TheDevice().openedAddresses, ElementsAre("market://details?id=com.haulpark.game"));
  Win({10, 11, 12});
  EXPECT_EQ(continued, 14);
}

TEST_F(Services, NeverEndsTheAskingWithoutOpeningTheStoreButTheRateButtonStillDoes) {
  Start("none");
  Win({1, 2, 3});
  Play("tap Yes\ntap Never\nexpect pref ratemeDisabled 1\nexpect pref \"rating never tap times {0}\" 1");
  EXPECT_EQ(continued, 3);
  engine::TheDevice().system = engine::Device::System::Android;  // which has a store to open
  Play("drag RateButton 300 0\ntap RateButton");
  // One address in total shows that Never opened nothing and the button did.
  EXPECT_EQ(engine::TheDevice().openedAddresses.size(), 1);
}

TEST_F(Services, RateAndGamesSaySoWhenThereIsNoStoreHereToOpen) {
  StartIn("Cover");
  // Waiting for the message to disappear keeps the one from RATE from being taken for the one from
  // GAMES.
  for (const char* button : {"RATE", "GAMES"})
    Play(fmt::format("tap {}\nuntil text cannot be opened\ntap OK\nuntil no text cannot be opened", button));
  EXPECT_THAT(engine::TheDevice().openedAddresses, testing::IsEmpty());
  // A store that could not be opened must not count as a rating given.
  Play("expect pref ratemeDisabled none");

  UseSettings("stores: {android_host: store.example}");
  Play("until text RATE\ntap RATE\ntap GAMES\nwait 0.5\nexpect no text cannot be opened");
  EXPECT_THAT(engine::TheDevice().openedAddresses,
              ElementsAre("https://store.example/store/apps/details?id=com.haulpark.game",
                          "https://store.example/store/apps/developer?id=Haulpark"));
}

TEST_F(Services, TheSingleQuestionClosesOnEitherAnswerAndMayWaitForTheNextScene) {
  Start("none");
  RatemeLevelHandler::Instance()->hasTwoLevel = false;
  Win({1, 2, 3});
  Play("expect text Would you like to rate us?\ntap No\nexpect no object MessageBox");

  RatemeLevelHandler::Instance()->onlyShowDiaglogAfterGameCompleteMenu = false;
  // With the flag off, all three levels continue at once, 3 + 3 = 6, and the question is kept
  // until the next scene loads.
  Win({4, 5, 6});
  EXPECT_EQ(continued, 6);
  Play("expect no object MessageBox");
  engine::LoadScene("Cover");
  Play("tap Yes\nexpect no object MessageBox\nexpect pref ratemeDisabled 1");
}

}  // namespace
}  // namespace services
