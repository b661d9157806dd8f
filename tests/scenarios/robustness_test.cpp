// Bad options, bad saves and sudden death.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "scenarios/game_test.h"
#include "shell/data/progress.h"
#include "shell/messages/notification_center.h"
#include "support/program.h"
#include "support/sanitized.h"

namespace {

using testing::HasSubstr;

TEST(Programs, ExplainThemselvesAndRefuseBadInputInOneLine) {
  for (const char* program : {"haulpark", "playtest", "scenetool"}) {
    const test::ProgramResult help = test::RunProgram(program, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("Usage"));
  }
  const test::TemporaryFolder folder;
  const std::string settings = folder.Path() / "settings.yaml";
  // The misspelt key is intended: a settings file with an unknown name must be refused like any
  // other mistake.
  engine::files::Write(settings, "graphics: {qualty: low}");
  const std::vector<std::string> mistakes[] = {{"--colour"},
                                               {"--size", "big"},
                                               {"--scene", "Garden"},
                                               {"--settings", settings},
                                               {"--settings", settings + ".missing"}};
  for (std::vector<std::string> arguments : mistakes) {
    arguments.insert(arguments.end(), {"--data-dir", folder.Path()});
    const test::ProgramResult result = test::RunProgram("haulpark", arguments);
    EXPECT_GT(result.exitCode, 0) << arguments[0];
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
  }
}

class BadSaves : public test::GameTest {
 protected:
  void WinTheFirstLevel() {
    Play(
        "until scene Cover\nwait 1\ntap PLAY\nuntil scene ingame\ndrive\nuntil text NEXT\ntap NEXT\nuntil "
        "scene Garage\nwait 1");
  }
};

TEST_F(BadSaves, ADamagedStoreIsReportedAndTheGameRuns) {
  const test::TemporaryFolder folder;
  engine::files::Write(folder.Path() / "preferences.db", std::string(5000, 'x'));
  driver.options.game.dataFolder = folder.Path();
  driver.Restart();
  WinTheFirstLevel();
  EXPECT_EQ(driver.Logged("damaged"), 1);
  // The folder is local to this test and goes before the fixture's driver does, so the driver is
  // finished while the folder still exists.
  driver.Finish();
}

TEST_F(BadSaves, AFolderThatCannotBeMadeIsReportedAndTheGameRuns) {
  // /dev/null is a device and not a directory, so no folder can be made beneath it.
  driver.options.game.dataFolder = "/dev/null/haulpark";
  driver.Restart();
  WinTheFirstLevel();
  EXPECT_GE(driver.Logged("/dev/null/haulpark"), 1);
}

TEST_F(BadSaves, ValuesEditedByHandDoNoHarm) {
  // Mixes negative numbers, very large ones and words where numbers belong. The money is the
  // largest 32-bit signed integer, so the last check fails if adding the prize wraps it below
  // zero.
  Play(R"(
    pref UserData_nowlevel 99
    pref UserData_nowcar tank
    pref UserData_nowScene moon
    pref UserData_money 2147483647
    pref UserData_gamePP -5
    pref UserData_gameOil lots
    pref car1_nowLevel 1000
    pref car1_nowpaint tartan
    pref level1_nowStars -7
    pref CtrlType 9
    pref lastRemainTime soon
    restart
  )");
  WinTheFirstLevel();
  EXPECT_GT(shell::Player()->money, 0);
}

constexpr int kStartingCoins = 40000;
constexpr int kCarsToBuy = 3;

/// Wins a level and buys vehicles, writing a byte after each.
[[noreturn]] void WinAndBuy(const playtest::Options& options, int pipe) {
  playtest::Driver driver(options);
  const auto step = [&](std::string_view script) {
    driver.Run(script);
    // Sends the terminating zero of the empty string, and only once the script has run, so each
    // byte read means one finished step.
    if (write(pipe, "", 1) != 1) std::_Exit(1);
  };
  step("wait 1");
  shell::Hub()->PostNotification(nullptr, "MissionComplete");
  step("until text NEXT");
  step("tap NEXT\nuntil scene Garage\nwait 1");
  for (int car = 0; car < kCarsToBuy; ++car) step("tap Next\nwait 0.3\ntap BuyCar");
  // Staying alive until killed keeps the driver's destructor from running, so only what was saved
  // along the way can survive.
  for (;;) pause();
}

/// Kills that player a moment after the given number of steps.
void PlayAndKill(const playtest::Options& options, int steps, std::chrono::microseconds moment) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) WinAndBuy(options, ends[1]);
  // With the parent's copy of the write end closed, a child that dies early makes read return 0
  // instead of blocking for ever.
  close(ends[1]);
  char byte = 0;
  for (int step = 0; step < steps; ++step) EXPECT_EQ(read(ends[0], &byte, 1), 1);
  std::this_thread::sleep_for(moment);
  kill(child, SIGKILL);
  // The child must be gone before the caller opens the same folder again.
  waitpid(child, nullptr, 0);
  close(ends[0]);
}

TEST(SuddenDeath, LosesNoResultAndLeavesNoHalfPurchase) {
  using shell::GameDataExtensions;
  engine::RandomStream random;
  std::set<int> prizes;
  for (int round = 0; round < (test::kSanitized ? 6 : 100); ++round) {
    const test::TemporaryFolder folder;
    const playtest::Options options{.game = {.dataFolder = folder.Path(), .scene = "ingame"}};
    // This driver is a temporary that ends with the statement, so it is not alive when the process
    // forks.
    playtest::Driver(options).Run(fmt::format("pref UserData_money {}", kStartingCoins));
    const int steps = std::array{1, 1, 2, 3, 4, 5}[round % 6];
    PlayAndKill(options, steps, std::chrono::microseconds(random.Int(0, 8000)));

    const playtest::Driver survivor(options);
    int owned = 0, worth = shell::Player()->money;
    for (const auto& car : GameDataExtensions::GetDataList<shell::CarData>()) {
      // A purchase turns coins into a vehicle of the same price, so the sum holds; coins taken
      // without the vehicle, or the reverse, would change it.
      if (car->isunlcok) ++owned, worth += car->money;
    }
    const bool won = GameDataExtensions::TryGetCustom<shell::LevelData>("level1")->nowStars > 0;
    EXPECT_TRUE(won || steps < 2);
    // After 4 steps one purchase is complete, which with the vehicle owned from the start makes at
    // least 2. After 1 step the win may or may not be saved, and both are accepted.
    EXPECT_GE(owned, steps - 2);
    EXPECT_EQ(worth > kStartingCoins, won) << "stars and their coins are saved together";
    if (won) prizes.insert(worth - kStartingCoins);
  }
  // An empty set fails too, so at least one round must end with the win saved.
  EXPECT_THAT(prizes, testing::SizeIs(1)) << "coins and vehicles always add up to the same";
}

}  // namespace
