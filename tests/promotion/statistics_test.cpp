/*
 * Checks which impression, click and install reports reach the server, and when. The fixture's
 * constructor loads games a, b and c and starts the manager, so tests begin in a settled state.
 * See, Tap and TapBroadcast hand events straight to the manager without a view, Pass moves game
 * time and waits for the replies, and the recorded bodies are compared as whole strings. A held or
 * failing reply has to be set before the event that causes the request.
 */
#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "promotion/promotion_test.h"

namespace PromotSystem {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr const char* kShow = "/statistic/resource/show";
constexpr const char* kFirstClick = "/statistic/game/innerfirstclick";
constexpr const char* kEachClick = "/statistic/game/inneratclick";
constexpr const char* kInnerInstall = "/statistic/game/innerinstall";

// In fmt a doubled brace stands for a literal one. The keys must keep this order because the tests
// compare the body as text.
std::string ClickBody(const char* game, const char* account, const char* promoter, const char* broadcast) {
  return fmt::format(
      R"({{"game_id":"{}","promot_account_id":"{}","promot_game_id":"{}","promot_broadcast_id":"{}"}})", game,
      account, promoter, broadcast);
}

class StatisticsTest : public PromotionTest {
 protected:
  StatisticsTest() {
    // Only a carries a tag, which the favourite report is expected to send after a tap.
    server.Answer(kListPath, R"("inner_games":[)" + server.Game("a", {0}, R"("tags":[{"tag_id":"7"}])") +
                                 "," + server.Game("b") + "," + server.Game("c") + "]");
    StartUp();
  }

  static ShownCard Card(const std::string& id) {
    // The game must already be in the manager's lists. The medium's id is the game's id with "-0"
    // added, so a gives "a-0".
    return {Manager().games.GetGameInfoFromAllGameList(id), {id + "-0"}};
  }
  static void See(const std::string& id) { Manager().statistics.AddDisplayedEvent(Card(id), true); }
  static void Tap(const std::string& id) { Manager().statistics.AddClickEvent(Card(id)); }
  static void TapBroadcast(const std::string& id) {
    Manager().statistics.SendBroadcastClickEvent({.id = id});
  }

  void Pass(float seconds) {
    Seconds(seconds);
    Settle();
  }

  /// The games of each batch of impressions.
  std::vector<std::string> Batches() const {
    std::vector<std::string> batches;
    for (const std::string& body : server.Bodies(kShow)) {
      const engine::Data batch = engine::ParseJson(body);
      batches.emplace_back();
      // Ids within one batch are run together: "bc" is a single request with b before c.
      for (const engine::Data& card : batch["info"].Items()) batches.back() += card["game_id"].AsText();
    }
    return batches;
  }
};

// Seconds since the first impression: a has gone by 61 while b, seen at 59, waits. At 61 c is
// seen, more than 60 after a, and takes b with it. The second a, seen at 62, comes too soon for
// that and has no follower; it is still waiting at 180 and has gone by 182, 120 after the last
// batch.
TEST_F(StatisticsTest, ImpressionsLeaveWithTheNextAfter60SecondsOrAloneAfter120) {
  See("a");
  Pass(59);
  See("b");
  Pass(2);
  EXPECT_THAT(Batches(), ElementsAre("a"));
  See("c");
  Pass(1);
  See("a");
  Pass(118);
  EXPECT_THAT(Batches(), ElementsAre("a", "bc"));
  Pass(2);
  EXPECT_THAT(Batches(), ElementsAre("a", "bc", "a"));
}

TEST_F(StatisticsTest, AFailedBatchGoesBehindWhatWasQueuedAndKeepsItsOwnMedia) {
  server.AnswerWith(kShow, {"", 500});
  ShownCard card = Card("a");
  Manager().statistics.AddDisplayedEvent(card, true);
  // The variable is refilled while a is still the manager's business, so a queue that looked back
  // at it would send b's medium under a.
  card = Card("b");
  Manager().statistics.AddDisplayedEvent(card, true);
  Settle();
  // Longer than the 120 seconds after which a queue leaves without a new impression. The server
  // still answers 500, but it records the body all the same.
  Pass(121);
  EXPECT_THAT(
      server.Bodies(kShow).back(),
      EndsWith(R"("info":[{"game_id":"b","resource_ids":["b-0"]},{"game_id":"a","resource_ids":["a-0"]}]})"));
}

TEST_F(StatisticsTest, EveryTapIsReportedAndTheFirstOnlyOnceEver) {
  server.Hold(kFirstClick);
  Tap("a");
  WaitForRequests(kFirstClick, 1);
  Tap("a");
  // One request is held on purpose, so waiting for none would never end.
  Settle(1);
  // While the first click is unanswered, neither tap has produced an each-click report.
  EXPECT_EQ(server.Count(kEachClick), 0);
  server.Release(kFirstClick);
  Settle();
  EXPECT_THAT(server.Bodies("/statistic/resource/click"),
              ElementsAre(R"({"device_id":")" + engine::TheDevice().UniqueId() +
                          R"(","info":[{"game_id":"a","resource_ids":["a-0"]}]})"));
  EXPECT_EQ(server.Bodies("/statistic/game/favorite").at(0), R"({"game_id":"self","tags":["7"]})");

  Relaunch();
  StartUp();
  Tap("a");
  Settle();
  const std::string body = ClickBody("a", "maker", "", "");
  EXPECT_THAT(server.Bodies(kFirstClick), ElementsAre(body));
  // Two taps before the relaunch and one after it make three reports. The first click stays at one
  // because its record outlives the run.
  EXPECT_THAT(server.Bodies(kEachClick), ElementsAre(body, body, body));
}

TEST_F(StatisticsTest, SpecialGamesAndBroadcastsAreCreditedToTheRunningGame) {
  const PromotResponseBroadcastInfo withGame{.id = "8", .type = "1", .game = *Card("b").gameInfo};
  server.Answer(kListPath, R"("special_games":)" + server.Games({"s"}));
  StartUp();
  Tap("s");
  Manager().statistics.SendBroadcastDisplayEvent(withGame);
  Manager().statistics.SendBroadcastClickEvent(withGame);
  Manager().statistics.SendBroadcastClickEvent({.id = "9", .type = "1"});
  Settle();
  // A special game names the running game as its promoter. A broadcast names the running game as
  // the game itself, even when it carries b, and adds its own id.
  EXPECT_THAT(server.Bodies(kFirstClick),
              ElementsAre(ClickBody("s", "", "self", ""), ClickBody("self", "", "", "8"),
                          ClickBody("self", "", "", "9")));
  EXPECT_THAT(server.Bodies("/statistic/game/broadcast/show"),
              ElementsAre(R"({"game_id":"self","promot_broadcast_id":"8"})"));
}

TEST_F(StatisticsTest, AFailedFirstClickBecomesAnEachClickAndIsTriedAtTheNextTap) {
  server.AnswerWith(kFirstClick, {"", 500});
  Tap("a");
  Settle();
  // One report is for the tap, the other stands in for the failed first click.
  EXPECT_EQ(server.Count(kEachClick), 2);
  Tap("a");
  Settle();
  // One attempt per tap: the failure alone starts no retry.
  EXPECT_EQ(server.Count(kFirstClick), 2);
}

TEST_F(StatisticsTest, OverlappingRepliesEachMarkTheirOwnRecord) {
  server.Hold("late");
  TapBroadcast("early");
  TapBroadcast("late");
  WaitForRequests(kEachClick, 2);
  // Up to two requests of the held broadcast may stay open; those of the early one have to be
  // answered.
  Settle(2);
  const auto stored =
      engine::ParseJson(engine::Prefs().GetText("PromotSystem.BroadcastFirstClickRecordDatas"));
  // The early reply arrives after the second record was added, and must still mark the first.
  EXPECT_TRUE(stored.Items().at(0)["hasSendInnerFirstClick"].AsBool());
  EXPECT_FALSE(stored.Items().at(1)["hasSendInnerFirstClick"].AsBool());
}

TEST_F(StatisticsTest, AClickThatInitStopsIsSentAgain) {
  server.Hold(kFirstClick);
  Tap("a");
  WaitForRequests(kFirstClick, 1);
  Manager().Init(false);
  server.Release(kFirstClick);
  Settle();
  // Init drops the held request, so the click is sent a second time although there was only one
  // tap.
  EXPECT_EQ(server.Count(kFirstClick), 2);
  EXPECT_EQ(server.Count(kEachClick), 1);
}

TEST_F(StatisticsTest, TappedGamesThatGetInstalledAreReportedAMinuteApart) {
  for (const char* id : {"a", "b", "c"}) Tap(id);
  Settle();
  Install("a");
  Install("c");
  // Coming back into focus makes the manager look for new installs. b was tapped but not
  // installed, so no report may name it.
  engine::SetAppFocus(false);
  engine::SetAppFocus(true);
  Settle();
  Pass(59);
  EXPECT_THAT(server.Bodies(kInnerInstall), ElementsAre(ClickBody("a", "maker", "", "")));
  Pass(2);
  // A long stretch in which neither a nor c may be reported again.
  Pass(200);
  EXPECT_THAT(server.Bodies(kInnerInstall), ElementsAre(testing::_, ClickBody("c", "maker", "", "")));
}

TEST_F(StatisticsTest, AnInstallIsReportedOnceThoughFocusReturnsWhileItIsUnderWay) {
  Tap("a");
  Settle();
  Install("a");
  server.Hold(kInnerInstall);
  for (int focus = 0; focus < 2; ++focus) {
    engine::SetAppFocus(false);
    engine::SetAppFocus(true);
    // In the second round this returns at once, as the first report has already arrived and is
    // still held.
    WaitForRequests(kInnerInstall, 1);
  }
  server.Release(kInnerInstall);
  Settle();
  EXPECT_EQ(server.Count(kInnerInstall), 1);
}

TEST_F(StatisticsTest, DamagedStoredListsAreReadAsFarAsTheyGo) {
  engine::Prefs().SetText("PromotSystem.InnerInstallOtherRecordDatas", "{not json");
  // The null entry is passed over and the record behind it still counts, so the tap sends no first
  // click. The other list is not JSON at all; it is taken as empty and written anew with a.
  engine::Prefs().SetText("PromotSystem.InnerFirstClickRecordDatas",
                          R"([null,{"gameId":"a","hasSendInnerFirstClick":true}])");
  Tap("a");
  Settle();
  EXPECT_EQ(server.Count(kFirstClick), 0);
  EXPECT_THAT(engine::Prefs().GetText("PromotSystem.InnerInstallOtherRecordDatas"),
              HasSubstr(R"("gameId":"a")"));
}

}  // namespace
}  // namespace PromotSystem
