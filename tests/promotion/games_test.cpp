/*
 * Tests which promoted games, broadcasts and pages reach a view while media arrive, games get
 * installed and replies fail. A test sets what the server answers, starts the manager, and then
 * runs frames until requests have settled. Callbacks append to the shared answers in order of
 * arrival, so one comparison covers their content, order and number. Counts of requests show what
 * was asked again.
 */
#include <chrono>
#include <thread>

#include "engine/content/scenes.h"
#include "promotion/promotion_test.h"

namespace PromotSystem {
namespace {

using testing::ElementsAre;
using enum PromotResourceType;

class GamesTest : public PromotionTest {
 protected:
  /// Notes each answer as its games' ids, with "!" after one that failed.
  GetGameInfoRequest::Callback Note() {
    return [this](const GameList& games, bool failed) {
      answers.push_back(engine::Join(Ids(games), "") + (failed ? "!" : ""));
    };
  }
  void AskForPage(int startIndex) { Manager().pages.GetUnPromotGameInfos(view, Note(), startIndex); }
  void AskForPromoted() { Manager().pages.GetPromotGameInfos(view, Note()); }
  void Enter(const std::string& scene) {
    AddFile("Scenes/" + scene + ".scene.yaml", "children: []");
    engine::LoadScene(scene);
    Frames(2);
  }

  engine::Ref<engine::Object> view = engine::NewObject("View");
  std::vector<std::string> answers;
};

TEST_F(GamesTest, EachViewGetsOnlyGamesWhoseMediaHaveArrived) {
  const std::string flagged = R"("interstitial":1)";
  server.Answer(kListPath, R"("inner_games":[)" + server.Game("a", {0, 1}, flagged) + "," +
                               server.Game("b", {0, 1, 3}) + "," + server.Game("c", {0, 3}, flagged) + "]");
  server.Hold("/media/c-3");
  Manager().Init("UTC", "English");
  WaitForRequests("/media/", 5);
  Settle(1);

  PromotedGames& games = Manager().games;
  // b lacks the flag and c is not complete, so a comes back although it is the game passed in.
  EXPECT_EQ(games.GetPromotInterstitialInfo(games.promotGames[0])->game_id, "a");
  EXPECT_FALSE(games.IsPromotVideoReady());
  EXPECT_FALSE(games.IsPromotFullScreenInterstitialReady());
  EXPECT_EQ(games.GetPromotFullScreenInterstitialInfo(nullptr, false)->game_id, "c");
  // Three games have an icon, so a demand for 3 is met and one for 4 is not.
  EXPECT_TRUE(games.IsPromotResourceReady(3, {Icon}));
  EXPECT_FALSE(games.IsPromotResourceReady(4, {Icon}));
  for (int draw = 0; draw < 20; ++draw)
    EXPECT_NE(games.GetPromotBannerInfo(games.promotGames[1])->game_id, "b");

  server.Release("/media/c-3");
  Settle();
  EXPECT_TRUE(games.IsPromotFullScreenInterstitialReady());
}

TEST_F(GamesTest, LargeMediaAreFetchedForTheFirstFiveGamesOnly) {
  std::vector<std::string> games;
  for (const char id : std::string("abcdefg")) games.push_back(server.Game({id}, {0, 1}));
  server.Answer(kListPath, R"("ext_games":[)" + engine::Join(games, ",") + "]");
  StartUp();
  // Seven media of type 0 and five of type 1; f is the sixth game and goes without the second.
  EXPECT_EQ(server.Count("/media/"), 7 + 5);
  EXPECT_EQ(server.Count("/media/f-1"), 0);
}

TEST_F(GamesTest, AnInstalledGameLeavesEveryListAndTheLastOneRestartsThem) {
  Enter("First");
  Promote({"a", "b"});
  StartUp();
  PromotedGames::ReadyInfoPtr entry;
  ResourceTypes types = {Icon};
  ASSERT_TRUE(Manager().games.IsPromotResourceReady(entry, types));

  Install("a");
  // Installing is noticed at the change of scene, and the entry handed out before it loses the
  // game as well.
  Enter("Second");
  EXPECT_THAT(Ids(entry->resourceReadyGames), ElementsAre("b"));
  EXPECT_EQ(Manager().games.GetPromotBannerInfo(nullptr)->game_id, "b");

  Install("b");
  // Set before the scene changes, because with b gone the lists are empty and are fetched again.
  // Of the new three, a and b are installed, which leaves c.
  Promote({"a", "b", "c"});
  Enter("First");
  Settle();
  EXPECT_THAT(Ids(Manager().games.promotGames), ElementsAre("c"));
  EXPECT_EQ(server.Count(kFlagPath), 1);
}

TEST_F(GamesTest, BroadcastsTakeTurnsOnceTheyAreReady) {
  Install("had");
  server.Medium("poster.png", 0);
  server.Hold("/media/poster");
  server.Answer("/game/broadcast", R"("result":[null,
      {"id":"z","sort":"3","content":"Z","type":"1"},
      {"id":"y","sort":2,"image":")" + server.Url("/media/poster.png?k=1") +
                                       R"("},
      {"id":"x","sort":1,"content":"X"},
      {"id":"own","content":"O","type":"1","game":{"game_id":"self"}},
      {"id":"had","content":"H","type":"on","game":)" +
                                       server.Game("had") + "}]");
  Manager().Init("UTC", "English");
  WaitForRequests("/media/poster", 1);

  const auto turns = [&](const std::vector<PromotBroadcastType>& types) {
    std::string ids;
    // Each turn passes in the broadcast shown last. Ids of one letter make four turns; own and had
    // would stand out by their longer ids.
    for (BroadcastPtr shown; ids.size() < 4; ids += shown->id) {
      shown = Manager().broadcasts.GetPromotBroadcastInfo(shown, types);
    }
    return ids;
  };
  // y waits for its poster. The order is that of sort, not of the reply, and z's "3" counts as a
  // number though it is text.
  EXPECT_EQ(turns({}), "xzxz");
  server.Release("/media/poster");
  Settle();
  EXPECT_EQ(turns({}), "xyzx");
  EXPECT_EQ(turns({PromotBroadcastType::MediaOnly}), "yyyy");
}

TEST_F(GamesTest, PagesAreServedInTheFirstPagesSizeAndEndWithAnEmptyList) {
  Promote({"p"});
  for (const char* id : {"x", "y", "z"}) Install(id);
  // With x, y and z installed, the pages hold a, then nothing, then b and c. The first page's size
  // of 2 makes "ab" the first answer, gathered across three pages, and leaves c.
  server.AnswerPages({server.Games({"a", "x"}), server.Games({"y", "z"}), server.Games({"b", "c"})});
  Manager().Init("UTC", "English");
  AskForPromoted();
  AskForPage(0);
  const auto gone = engine::NewObject("Gone");
  Manager().pages.GetUnPromotGameInfos(gone, Note(), 0);
  gone->DestroyNow();
  Settle();
  EXPECT_THAT(answers, ElementsAre("p", "ab"));

  AskForPage(2);
  Settle();
  // The short last page is followed by an empty list that marks the end.
  EXPECT_THAT(answers, ElementsAre("p", "ab", "c", ""));
}

TEST_F(GamesTest, PagesThatNeverEndComeOneASecondAndTwentyInARowUntilAViewAsks) {
  Install("x");
  Install("y");
  server.Answer(kPagePath, R"("games":)" + server.Games({"x", "y"}));
  Promote({"p"});
  Manager().Init("UTC", "English");
  AskForPage(0);
  for (int frame = 0; frame < 5 * fps; ++frame) {
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_LE(server.Count(kPagePath), 6);
  Settle();
  // The first request and twenty more, each bringing installed games alone. A new question then
  // costs just one request before it fails too.
  EXPECT_EQ(server.Count(kPagePath), 21);
  EXPECT_THAT(answers, ElementsAre("!"));

  AskForPage(0);
  Settle();
  EXPECT_EQ(server.Count(kPagePath), 22);
  EXPECT_THAT(answers, ElementsAre("!", "!"));
}

TEST_F(GamesTest, APageThatIsAskedForTwiceCountsOnce) {
  server.AnswerPages({server.Games({"a"}), server.Games({"b"})});
  StartUp();
  Manager().pages.RequestUnPromotListFromServer();
  Manager().pages.RequestUnPromotListFromServer();
  Settle();
  // One request from the start and two for the second page, whose repeated reply neither lists b
  // twice nor passes for the end.
  EXPECT_EQ(server.Count(kPagePath), 3);
  EXPECT_THAT(Ids(Manager().pages.unPromotGames), ElementsAre("a", "b"));
  EXPECT_FALSE(Manager().pages.HasReachUnPromotListEnd());
}

TEST_F(GamesTest, AnEmptyFirstPageAnswersThoseWhoWait) {
  Promote({"p"});
  Manager().Init("UTC", "English");
  AskForPromoted();
  AskForPage(0);
  Settle();
  EXPECT_THAT(answers, ElementsAre("p", "", ""));
}

TEST_F(GamesTest, AFailedFirstPageAnswersThoseWhoWaitAndIsAskedForAgain) {
  Promote({"p"});
  server.AnswerWith(kPagePath, {"", 500});
  Manager().Init("UTC", "English");
  AskForPromoted();
  AskForPage(0);
  Settle();
  EXPECT_THAT(answers, ElementsAre("p", "!"));

  server.AnswerPages({server.Games({"a"})});
  AskForPage(0);
  Settle();
  EXPECT_EQ(answers.back(), "a");
}

TEST_F(GamesTest, AFailedReplacementGivesItsGamesBackAndTheNextPageTriesAgain) {
  Promote({"x", "y"});
  Install("x");
  Install("y");
  server.AnswerPages({server.Games({"a", "b", "c"}), server.Games({"d", "e", "f"})});
  server.AnswerWith("/game/resource/list", {"", 500});
  Manager().Init("UTC", "English");
  AskForPromoted();
  Settle();
  EXPECT_THAT(answers, ElementsAre("!"));
  EXPECT_THAT(Ids(Manager().pages.unPromotGames), ElementsAre("a", "b", "c"));

  server.Answer("/game/resource/list",
                R"("results":[{"game_id":"?"},{"game_id":"d"},{"game_id":"e","resources":[)" +
                    server.Medium("e-0", 0) + "]}]");
  AskForPromoted();
  Settle();
  EXPECT_THAT(answers, ElementsAre("!", "e"));
  // d and e were taken from the second page to replace x and y. Of the two, e came with a medium,
  // so d goes back behind f.
  EXPECT_THAT(Ids(Manager().pages.unPromotGames), ElementsAre("a", "b", "c", "f", "d"));
}

TEST_F(GamesTest, AReplacementThatTheMediaReplyLeavesOutKeepsItsPlaceAndTheWaitingAreAnswered) {
  Promote({"x"});
  Install("x");
  server.AnswerPages({server.Games({"a", "b"}), server.Games({"c", "d"})});
  server.Answer("/game/resource/list", R"("results":[])");
  Manager().Init("UTC", "English");
  Settle();
  AskForPromoted();
  AskForPage(0);
  AskForPage(2);
  Settle();
  // a was taken as the replacement for x and stays so, though the reply says nothing of it; that
  // is why it is missing here and no second request follows.
  EXPECT_THAT(Ids(Manager().pages.unPromotGames), ElementsAre("b", "c", "d"));
  EXPECT_EQ(server.Count("/game/resource/list"), 1);
  EXPECT_EQ(Logged("Replace Promot Fail"), 0);
  EXPECT_THAT(answers, ElementsAre("bc", "", "d", ""));
}

}  // namespace
}  // namespace PromotSystem
