/*
 * Checks which requests the manager sends when it is initialised against a loopback server, and
 * which flags and lists result. Most tests prepare the replies, call StartUp, which returns once
 * the requests have settled, and then compare the paths and bodies the server recorded. Init is
 * called directly where a test has to look before things settle, as with a missing host or a held
 * flag request.
 */
#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "promotion/promotion_test.h"

namespace PromotSystem {
namespace {

using testing::ElementsAre;
using StartUpTest = PromotionTest;

TEST_F(StartUpTest, TheFlagBringsEventsListsPagesAndReplacements) {
  Promote({"a", "b"});
  Install("b");
  server.AnswerPages({server.Games({"c", "d"})});
  server.Answer("/game/resource/list",
                R"("results":[{"game_id":"c","resources":[)" + server.Medium("new", 0) + "]}]");
  // The accented letter and the blank have to reach the request bodies unchanged.
  Manager().SetBundle("caf\u00E9 app");
  StartUp();

  const std::string app = "{\"bundle\":\"caf\u00E9 app\",\"platform\":\"0\"";
  const std::string allTypes = R"("resource_type":["0","1","2","3","4"])";
  const std::pair<std::string, std::string> expected[] = {
      {kFlagPath, app + "}"},
      {"/statistic/game/start", app + R"(,"device_id":")" + engine::TheDevice().UniqueId() + "\"}"},
      {"/statistic/game/install", R"({"game_id":"self","country":"Asia/HongKong","lang":"English"})"},
      {kListPath, app + "," + allTypes + "}"},
      {"/game/broadcast", R"({"game_id":"self","lang":"English"})"},
      {kPagePath, app + R"(,"resource_type":["0"],"page":"1"})"},
      {"/game/resource/list", R"({"game_ids":[{"game_id":"c",)" + allTypes + "}]}"},
  };
  // A single expected body per path also proves that each of these requests went out exactly once.
  for (const auto& [path, body] : expected) EXPECT_THAT(server.Bodies(path), ElementsAre(body)) << path;
  // The installed b drops out. The page offered c and d; c has a replacement medium and joins the
  // promoted games, d has none and stays with the others.
  EXPECT_THAT(Ids(Manager().games.promotGames), ElementsAre("a", "c"));
  EXPECT_EQ(Manager().games.promotGames[1]->resources[0].resource_id, "new");
  EXPECT_THAT(Ids(Manager().pages.unPromotGames), ElementsAre("d"));
  EXPECT_TRUE(Manager().games.IsPromotBannerReady());
}

TEST_F(StartUpTest, WithoutAHostNothingIsAskedAndNetworkAdsAreAllowed) {
  engine::RunState<PromotionSettings>() = {};
  Manager().Init("", "");
  // Read straight after Init with no frame in between, so a request started by the call itself
  // would still be counted.
  EXPECT_EQ(RequestsUnderWay(), 0);
  const ServerFlags& flags = Manager().flags;
  EXPECT_FALSE(flags.enablePromot() || flags.enableOfferWall() || flags.enableMoreGameInsterstitial());
  EXPECT_TRUE(flags.enableCashAd_Banner() && flags.enableCashAd_Interstitial() &&
              flags.enableCashAd_RewardVideo());
  EXPECT_TRUE(flags.CheckAllowInterstitialAd(InterstitialAdPosition::GameFail));
  EXPECT_EQ(Manager().country(), "Unknown");
}

TEST_F(StartUpTest, WithPromotionOffTheEventsStillGoOut) {
  // The reply says nothing of promoting other games. The two ad flags show how text is read: "no"
  // is false, and " ON " is true in spite of its blanks and capitals.
  server.Answer(kFlagPath, R"("enable_cash_ad_banner":"no","enable_cash_ad_interstitial":" ON ")");
  StartUp();
  // The path prefix covers both the start and the install event.
  EXPECT_EQ(server.Count("/statistic/game/"), 2);
  EXPECT_EQ(server.Count(kListPath), 0);
  EXPECT_FALSE(Manager().flags.enableCashAd_Banner());
  EXPECT_TRUE(Manager().flags.enableCashAd_Interstitial());
}

TEST_F(StartUpTest, TheInstallIsReportedUntilTheServerConfirmsIt) {
  server.AnswerWith("/statistic/game/install", {"", 500});
  StartUp();
  server.Answer("/statistic/game/install");
  for (int run = 0; run < 2; ++run) {
    Relaunch();
    StartUp();
  }
  // The first run's report fails, the second run's is confirmed and the third run sends none: two
  // installs against three starts.
  EXPECT_EQ(server.Count("/statistic/game/install"), 2);
  EXPECT_EQ(server.Count("/statistic/game/start"), 3);
}

TEST_F(StartUpTest, ABadFlagReplyIsRetriedOnceUnlessItIsARefusal) {
  // Each reply is paired with the requests it may cause. An HTTP error, JSON that is cut off, a
  // list where game_id belongs, a code with a trailing blank, a bare null and a body of more than
  // 4 MiB each cost one retry. The well-formed refusal is an answer and is not asked for again.
  const std::pair<test::HttpReply, int> cases[] = {
      {{"<html>", 500}, 2},
      {{R"({"code":"0000","enable_promote_other":tr)"}, 2},
      {{R"({"code":"0000","enable_promote_other":true,"game_id":[1]})"}, 2},
      {{R"({"code":"0000 ","enable_promote_other":true})"}, 2},
      {{"null"}, 2},
      {{R"({"code":"0000","enable_promote_other":true,"padding":")" + std::string(4 << 20, ' ') + "\"}"}, 2},
      {{R"({"code":"2001"})"}, 1},
  };
  for (const auto& [reply, requests] : cases) {
    // The server's count runs on from case to case, so each case is measured from its own start.
    const int before = server.Count("/");
    server.AnswerWith(kFlagPath, reply);
    StartUp();
    EXPECT_EQ(server.Count("/") - before, requests) << reply.body.substr(0, 70);
    EXPECT_FALSE(Manager().flags.enablePromot());
  }
}

TEST_F(StartUpTest, AListOfHundredsOfGamesWithTheirMediaIsRead) {
  std::vector<std::string> games;
  for (int game = 0; game < 600; ++game) games.push_back(server.Game(engine::ToText(game), {1, 2, 3, 4}));
  server.Answer(kListPath, R"("inner_games":[)" + engine::Join(games, ",") + "]");
  StartUp();
  EXPECT_EQ(Manager().games.promotGames.size(), 600u);
}

TEST_F(StartUpTest, AFailedListIsRetriedOnce) {
  server.AnswerWith(kListPath, {"", 503});
  StartUp();
  EXPECT_EQ(server.Count(kListPath), 2);
  EXPECT_FALSE(Manager().games.hasLoadPromotGameList());
}

TEST_F(StartUpTest, AServerThatIsUntrustedOrDownLeavesPromotionOff) {
  engine::RunState<PromotionSettings>().ca_file = "";
  StartUp();
  engine::RunState<PromotionSettings>().host = "127.0.0.1:1";
  StartUp();
  // Neither run gets as far as an HTTP request: the first ends in the TLS handshake, the second
  // while connecting.
  EXPECT_EQ(server.Count("/"), 0);
  EXPECT_TRUE(Logged("RequestPromotFlagFail:www.Error:SSL"));
  EXPECT_TRUE(Logged("RequestPromotFlagFail:www.Error:Couldn't connect"));
  EXPECT_FALSE(Manager().flags.enablePromot());
}

TEST_F(StartUpTest, FramesGoOnWhileTheServerHangsAndAStoppedRequestNeverAnswers) {
  server.Hold(kFlagPath);
  Manager().Init("UTC", "English");
  // The request must have reached the server before Init stops it below; otherwise the count of
  // two would not hold.
  WaitForRequests(kFlagPath, 1);
  Seconds(5);
  EXPECT_FALSE(Manager().flags.enablePromot());

  // The stopped request has left the guard set: the new one reports that and goes out, once.
  Manager().Init();
  EXPECT_TRUE(Logged("RequestPromotFlagFail:Wait For Last One Request"));
  WaitForRequests(kFlagPath, 2);
  server.Release(kFlagPath);
  Settle();
  EXPECT_EQ(server.Count(kFlagPath), 2);
  // Two flag requests arrived, but only the second may set off the follow-up requests, so each of
  // those is seen once.
  EXPECT_EQ(server.Count("/statistic/game/start"), 1);
  EXPECT_EQ(server.Count("/game/broadcast"), 1);
  EXPECT_FALSE(Manager().server.inActioning());
}

TEST_F(StartUpTest, TheLogShowsNoSecretSignatureOrDevice) {
  const std::string device = engine::TheDevice().UniqueId();
  // The message holds a format placeholder and two query values: the placeholder has to come out
  // of the log as plain text, the values masked.
  server.AnswerWith("/statistic/game/start", {R"({"code":"1","msg":"{0} /x?sign=5eed&appkey=5eed"})"});
  StartUp();
  EXPECT_TRUE(Logged(R"("device_id":"***")"));
  EXPECT_TRUE(Logged("{0} /x?sign=***&appkey=***"));
  for (const std::string& secret : {device, server.kAppSecret, server.kAppKey}) EXPECT_FALSE(Logged(secret));
}

}  // namespace
}  // namespace PromotSystem
