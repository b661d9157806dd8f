// Every level can be won with every vehicle, and none without driving it.
#include <regex>

#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/level/car_park_ui_ctrl.h"
#include "playtest/autopilot/pilot.h"
#include "scenarios/game_test.h"
#include "shell/data/progress.h"
#include "support/program.h"
#include "support/sanitized.h"

namespace {

using testing::HasSubstr;

class EachLevel : public test::GameTest, public testing::WithParamInterface<int> {
 protected:
  /// `playtest levels` for this level. Gives its lines.
  static std::string Autopilot(const std::string& before, const std::string& after) {
    const std::string line = fmt::format("{} levels {} --jobs 1 {}", before, GetParam(), after);
    const test::ProgramResult result = test::RunProgram("playtest", engine::Split(line, " "));
    EXPECT_EQ(result.exitCode, 0) << line << "\n" << result.output;
    return result.output;
  }
};

TEST_P(EachLevel, IsWonWithAnotherSeedLayoutMapAndFrameRate) {
  const int level = GetParam();
  Autopilot(fmt::format("--seed {} --fps {}", level + 1, level % 2 == 0 ? 30 : 144),
            fmt::format("--car car{} --controls {} --map scene{}", 1 + level / 2 % 8, level % 3,
                        1 + level / 3 % 6));
}

TEST_P(EachLevel, IsWonByEveryVehicleAndWithThreeStarsByTheFirst) {
  EXPECT_THAT(Autopilot("--seed 1", test::kSanitized ? "--car car1" : "--car all"),
              HasSubstr("car1 won stars=3"));
}

// As a player would: deciding every tenth of a second, on what was seen a quarter of a second before.
TEST_P(EachLevel, IsWonByAPlayersKeysAndByAPlayersFinger) {
  for (const std::string hands : {"keys", "touch"})
    EXPECT_THAT(Autopilot(fmt::format("--seed {}", GetParam()), "--hands " + hands), HasSubstr("car1 won"))
        << hands;
}

// Measured from a newcomer's clean runs by keys in the first vehicle (content/README.md). Whether every run
// wins is for the test above; each that does, cleanly, fits the numbers.
TEST_P(EachLevel, GivesACleanRunByAPlayersKeysThreeStarsAndTwiceItsTime) {
  int clean = 0;
  for (const int seed : {1, 2}) {
    const test::ProgramResult result =
        test::RunProgram("playtest", {"--seed", std::to_string(seed), "levels", std::to_string(GetParam()),
                                      "--jobs", "1", "--hands", "keys"});
    std::smatch run;
    // A run that got stuck is not clean.
    if (!std::regex_search(result.output, run,
                           std::regex(R"(won stars=(\d) left=([\d.]+) took=([\d.]+)( stuck)?)")) ||
        run[4].matched)
      continue;
    ++clean;
    const double left = std::stod(run[2]), took = std::stod(run[3]);
    EXPECT_EQ(run[1], "3") << result.output;
    EXPECT_THAT(took / (left + took), testing::AllOf(testing::Ge(0.4), testing::Le(0.5)))
        << result.output << "scripts/time-levels times the levels again";
  }
  EXPECT_GT(clean, 0) << "no clean run";
}

TEST_P(EachLevel, IsNotWonByStandingStillOrByTheThrottleAlone) {
  for (const std::string key : {"Space", "Up"}) {
    if (key == "Up" && GetParam() == 1) continue;
    StartIn("ingame");
    shell::Player()->nowlevel = GetParam();
    Play("wait 1");
    const auto screen = gameplay::CarParkGameRule::single()->uiCtrl;
    // Each new press also takes a tip card away.
    for (int press = 0; press < 100 && !screen->fail->IsActive() && !screen->win->IsActive(); ++press)
      Play("key " + key + " 5");
    EXPECT_TRUE(screen->fail->IsActive()) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EachLevel,
                         testing::Range(1, playtest::kLevelCount + 1, test::kSanitized ? 5 : 1),
                         testing::PrintToStringParamName());

}  // namespace
