/*
 * Lets a random player loose on the whole game for a set time, with and without a promotion
 * server. The test parameter seeds the player, so each seed is a run of its own.
 */
#include "playtest/monkey.h"

#include "scenarios/game_test.h"
#include "support/promotion_server.h"
#include "support/sanitized.h"

namespace {

class MonkeyTest : public test::GameTest, public testing::WithParamInterface<int> {
 protected:
  void LetLoose(const std::string& settings, double seconds) {
    driver.options.seed = GetParam();
    // The ads setting is added to whatever the caller asks for, so both tests run with ads.
    UseSettings(settings + "\nads: {fill: all}");
    // Even seeds start rich, and the restart makes the game load that money; odd seeds start with
    // nothing added.
    if (GetParam() % 2 == 0) Play("pref UserData_money 60000\nrestart");
    playtest::Monkey(driver).Play(seconds);
    driver.Finish();
  }
};

// Sanitized builds play a shorter run.
TEST_P(MonkeyTest, FindsNoFaultAndNoDeadEnd) { LetLoose("", test::kSanitized ? 100 : 1200); }

// The server answers in real time, so no two runs are alike. HAULPARK_MONKEY_SECONDS=3600 is the long hunt.
TEST_P(MonkeyTest, FindsNoneWithPromotionOn) {
  test::PromotionServer server;
  const auto game = [&](const char* id) { return server.Game(id, {0, 1, 2, 3}); };
  server.Answer("/game/promote/active/list",
                fmt::format(R"("inner_games":[{},{},{}])", game("a"), game("b"), game("c")));
  server.AnswerPages({server.Games({"d", "e", "f"}), server.Games({"g"})});
  const char* seconds = std::getenv("HAULPARK_MONKEY_SECONDS");
  LetLoose(server.Settings(), seconds ? std::stod(seconds) : 30);
}

// The end of the range is left out, so the seeds are 1 to 8, half of them rich.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 9));

}  // namespace
