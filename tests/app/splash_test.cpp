/*
 * Runs the splash screen in a driven game and checks which scene follows, when it does, and what
 * has been stored by then. Each test launches the game, sets the splash's fields before its first
 * frame, and then plays a short script of waits and expectations.
 */
#include "app/splash_screen.h"
#include "scenarios/game_test.h"

namespace app {
namespace {

class Splash : public test::GameTest {
 protected:
  /// The splash of this launch, before its first frame.
  engine::Ref<SplashScreen> Launch() {
    driver.Restart();
    driver.Until([] { return engine::SceneName() == "Splash"; }, "the splash");
    return engine::FindByType<SplashScreen>();
  }
};

TEST_F(Splash, OnlyTheFirstLaunchEntersTheFirstStartSceneAndOnlyLaterOnesTryTheGamesList) {
  const auto first = Launch();
  first->firstStartUpScene = "Loading";
  Play("until scene Loading");
  EXPECT_EQ(driver.Logged("showSplashLoadingAd:(False), ignoreMoreGameList:(False)"), 1);

  // The restart makes a new splash, so the field is set again. This launch still goes to Cover,
  // and the stored count of 2 shows that preferences outlive a restart.
  Launch()->firstStartUpScene = "Loading";
  Play("until scene Cover\nexpect pref \"splashscreen display times {0}\" 2");
  EXPECT_EQ(driver.Logged("showSplashLoadingAd:(True), ignoreMoreGameList:(True)"), 1);
}

TEST_F(Splash, APreloadedSceneJoinsTheSplashAndPutsOffTheTitle) {
  const auto splash = Launch();
  splash->preloadScene = "Cover";
  splash->additionPreloadSceneDelay = 2;
  // With a delay of 2 the splash is still up at 3.9 seconds with no start recorded, and Cover has
  // come by 4.9.
  Play("wait 3.9\nexpect scene Splash\nexpect pref hasStartUpBefore none\nwait 1\nexpect scene Cover");
}

TEST_F(Splash, LogosFollowOneAnotherAndTheLastStaysUntilItHasHeld) {
  const auto splash = Launch();
  splash->splashAnims.assign(2, {});
  // Reads the images anew on each call, so one lambda shows the logos at different moments.
  const auto alphas = [&] {
    std::vector<float> values;
    for (const auto& image : splash->object->GetAllInChildren<engine::Image>()) {
      if (image->object->name == "Logo") values.push_back(image->color.a);
    }
    return values;
  };
  Play("wait 0.8");
  EXPECT_THAT(alphas(), testing::ElementsAre(1, 0));
  // The waits add up: this is 2.4 seconds in, and Cover is due by 2.7.
  Play("wait 1.6\nexpect scene Splash\nexpect pref hasStartUpBefore 1");
  EXPECT_THAT(alphas(), testing::ElementsAre(0, 1));
  Play("wait 0.3\nexpect scene Cover");
}

}  // namespace
}  // namespace app
