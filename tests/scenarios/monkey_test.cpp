#include "playtest/monkey.h"

#include "scenarios/game_test.h"
#include "support/promotion_server.h"
#include "support/sanitized.h"

namespace {

constexpr double kSeconds = test::kSanitized ? 100 : 3600;

class MonkeyTest : public test::GameTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, FindsNoFaultAndNoDeadEndWithAdsAndPromotionOn) {
  test::PromotionServer server;
  const auto game = [&](const char* id) { return server.Game(id, {0, 1, 2, 3}); };
  server.Answer("/game/promote/active/list",
                fmt::format(R"("inner_games":[{},{},{}])", game("a"), game("b"), game("c")));
  server.AnswerPages({server.Games({"d", "e", "f"}), server.Games({"g"})});
  driver.options.seed = GetParam();
  UseSettings(server.Settings() + "\nads: {fill: all}");
  if (GetParam() % 2 == 0) Play("pref UserData_money 60000\nrestart");
  playtest::Monkey(driver).Play(kSeconds);
  driver.Finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 9));

}  // namespace
