/*
 * Feeds literal JSON, URLs and strings to the signing, parsing and display helpers and compares
 * the exact results, without playing any part of the game. A reply goes through ToObject first,
 * which gives either an object or nothing. ExplainValues then works on the parsed fields, and only
 * after it do the tests ask for the game list or the allowed positions. The tests share no state
 * beyond their fixture, so each one can be read and changed alone.
 */
#include "engine/net/digest.h"
#include "promotion/net/json_custom.h"
#include "promotion/net/signing.h"
#include "promotion/promotion_test.h"

namespace PromotSystem {
namespace {

using JsonCustom::ToObject;
using testing::ElementsAre;
using enum PromotResourceType;
using WireTest = test::WorldTest;

// Only the space is dropped. In the second check the tab survives and sorts to the front, so a
// general strip of white space would give another digest.
TEST_F(WireTest, SignsTheSortedCharactersWithoutSpaces) {
  EXPECT_EQ(GetSign(R"({"bundle":"a b","platform":"0"})", "1700000000000", test::PromotionServer::kAppSecret,
                    test::PromotionServer::kAppKey),
            "8c999ccfcec7d3c4fb37a0d015bb012f9c94f2c7");
  // The order is that of UTF-16, in which a pair of surrogates comes before U+FF21.
  EXPECT_EQ(GetSHA1("\uFF21\U0001F68C\u4E2D\u00E9 z\t"), engine::Sha1Hex("\tz\u00E9\u4E2D\U0001F68C\uFF21"));
  // Sorting works on UTF-16 units, so it can tear pairs apart. Two U+1F68C are D83D DE8C D83D
  // DE8C, which sort to D83D D83D DE8C DE8C. The middle two still form a character, and the lone
  // halves at both ends become U+FFFD.
  EXPECT_EQ(GetSHA1("\U0001F68C\U0001F68C"), engine::Sha1Hex("\uFFFD\U0001F68C\uFFFD"));
}

TEST_F(WireTest, ReadsValuesThatArriveInAnotherType) {
  // Text is trimmed and compared without regard to case, and of the numbers here 1 counts as true
  // while 2 does not.
  const std::pair<std::string, bool> switches[] = {{R"(" TRUE ")", true}, {R"("on")", true},   {"1", true},
                                                   {"true", true},        {R"("yes")", false}, {"2", false},
                                                   {R"("")", false},      {"null", false}};
  for (const auto& [json, expected] : switches) {
    const auto game =
        ToObject<PromotResponseGameInfoAndResource>(R"({"new":[],"interstitial":)" + json + "}");
    // An unrecognised value must still give an object, with the field false, because value() fails
    // when there is none.
    EXPECT_EQ(game.value().interstitial, expected) << json;
  }
  // A name must match in its exact case, while a number may come bare or as text. An unknown name
  // or number falls back to Icon and does not spoil the whole reply.
  const std::pair<std::string, PromotResourceType> types[] = {{R"("ShortVideo")", ShortVideo},
                                                              {R"("4")", ShortVideo},
                                                              {"101", BroadcastImage},
                                                              {R"("shortvideo")", Icon},
                                                              {R"("99")", Icon}};
  for (const auto& [json, expected] : types) {
    const auto medium = ToObject<PromotResponseResourceInfo>(R"({"resource_type":)" + json + "}");
    EXPECT_EQ(medium.value().resource_type, expected) << json;
  }
  // The leading blank is tolerated. 4.5 has an exact binary form, so plain equality holds here.
  EXPECT_EQ(ToObject<PromotResponseGameInfoAndResource>(R"({"rating_value":" 4.5"})")->rating_value, 4.5f);
  // An entry that is blank or no number becomes 0 and keeps its place, so the later positions do
  // not shift.
  EXPECT_THAT(JsonCustom::StringForceToListInt("[1, 2, ,x]"), ElementsAre(1, 2, 0, 0));
  EXPECT_THAT(JsonCustom::StringForceToListInt("\""), ElementsAre());
}

TEST_F(WireTest, RefusesWhatNeitherFitsNorConverts) {
  // Covers a missing list, an object in place of the list, a number in place of a game, and text
  // that breaks off. The 100,000 open brackets must be refused too, without the nesting exhausting
  // the stack.
  for (const std::string& json :
       {std::string(R"({"code":0})"), std::string(R"({"games":{}})"), std::string(R"({"games":[7]})"),
        std::string(R"({"games":[{"na)"), std::string(), std::string(100'000, '[')}) {
    EXPECT_FALSE(ToObject<PromotResponseBodyUnPromotGames>(json)) << json.substr(0, 20);
  }
}

TEST_F(WireTest, RepairsGameListsAndPrefersSpecialGames) {
  auto reply =
      *ToObject<PromotResponseBodyOnPromotGames>(R"({"special_games":null,"ext_games":[{"game_id":"e"}],
      "inner_games":[null,{"game_id":"i","name":"A &amp; B &amp; C","resources":[null],"tags":null}]})");
  reply.ExplainValues();
  GameList games;
  // The null game does not count, which leaves "i" and "e". The inner game comes before the
  // external one, although the JSON names them the other way round.
  ASSERT_EQ(reply.SetPromotGameList(games), 2);
  EXPECT_EQ(games[0]->name, "A & B & C");
  EXPECT_TRUE(games[0]->resources.empty());

  reply.special_games = reply.ext_games;
  // With a special game present the other two lists are left out. The same vector is passed again
  // and must be replaced: if games were appended, games[0] would still be "i".
  ASSERT_EQ(reply.SetPromotGameList(games), 1);
  EXPECT_EQ(games[0]->game_id, "e");
}

TEST_F(WireTest, TheFlagListsTheAllowedInterstitialPositions) {
  const std::pair<std::string, std::string> cases[] = {
      {"[2,4]", "24"}, {"\"3\"", "3"}, {"", "123456"}, {"abc", ""}};
  for (const auto& [text, expected] : cases) {
    PromotResponseBodyPromotFlag flag;
    flag.enable_interstitial_pos = text;
    flag.ExplainValues();
    std::string allowed;
    // Collects the allowed numbers as digits, so "[2,4]" gives "24". Trying all six also shows
    // which positions are refused.
    for (int number = 1; number <= 6; ++number) {
      if (flag.CheckAllowInterstitialAd(InterstitialAdPosition(number))) allowed += std::to_string(number);
    }
    EXPECT_EQ(allowed, expected) << text;
  }
}

TEST_F(WireTest, NamesCachedFilesAndShowsCounts) {
  const auto fileName = [](const char* id, const char* name) {
    return PromotResponseResourceInfo{id, ShortVideo, name}.GetCacheFileName();
  };
  // The name is the type's number, an underscore, the id, and the ending from the last dot on,
  // here ".mp4" and not ".b.mp4".
  EXPECT_EQ(fileName("77", "a.b.mp4"), "4_77.mp4");
  // Without a dot the whole name follows the id, with nothing between them.
  EXPECT_EQ(fileName("77", "clip"), "4_77clip");
  EXPECT_EQ(fileName("", "clip.mp4"), "4_clip.mp4");
  EXPECT_EQ(fileName("77", ""), "");
  // The query has to go before the last slash is looked for. Otherwise the first URL would give
  // "b" in place of "abc.jpg".
  for (const char* url : {"https://h/p/abc.jpg?sig=a/b", "https://h/abc.jpg"}) {
    EXPECT_EQ(PromotResponseBroadcastInfo::GetResourceInfoFormUrl(url, false).GetCacheFileName(),
              "101_abc.jpg");
  }

  // The range is shown by its lower bound alone, and 4.46 is rounded to one decimal.
  const PromotResponseGameInfo game{.install = "1,000 - 5,000", .rating_value = 4.46f};
  EXPECT_EQ(game.GetInstallCountShowString(), "(1,000)");
  EXPECT_EQ(game.GetRatingValueShowString(), "(4.5)");
  EXPECT_EQ(game.GetRatingCountShowString(), "");
}

}  // namespace
}  // namespace PromotSystem
