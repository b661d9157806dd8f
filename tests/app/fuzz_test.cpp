// Damaged input must never crash or hang a reader. HAULPARK_FUZZ_SECONDS lengthens each run.
#include <chrono>

#include "engine/content/templates.h"
#include "engine/platform/content_folders.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "promotion/net/json_custom.h"
#include "promotion/net/replies.h"
#include "support/world_test.h"

namespace {

// The least number of rounds for each test; a time limit can only add to it.
constexpr int kRounds = 1500;
// Pieces of syntax that mean something to the readers under test, such as brackets, tags and
// anchors, along with numbers too large for an int. Random bytes alone would seldom form them.
constexpr std::array kSplinters = {
    "[", "]", "{",  "}", "\"", ",", ":",  "null", "-1", "0",  "1e38", "99999999999", "\\",  "\xF0\x9F",
    "<", ">", "</", "$", "${", "=", "/0", "\n",   "  ", "..", "&a ",  "*a",          "true"};

class Fuzz : public test::WorldTest {
 protected:
  /// Feeds the reader damaged copies of the samples. It always makes the same ones.
  void Feed(const std::vector<std::string>& samples, const std::function<void(const std::string&)>& read) {
    const char* seconds = std::getenv("HAULPARK_FUZZ_SECONDS");
    // Without the variable the end is already reached, so exactly kRounds rounds are run. With it,
    // the loop goes on until both the rounds and the seconds are used up.
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::stoi(seconds) : 0);
    for (int round = 0; round < kRounds || std::chrono::steady_clock::now() < end; ++round) {
      std::string text = samples[Below(samples.size())];
      for (size_t blows = 1 + Below(4); blows > 0; --blows) Damage(text);
      engine::files::Write(DataFolder() / "last-input", text);  // still there after a crash
      read(text);
      log.clear();
    }
  }

 private:
  // Gives 0 to top - 1, which makes it fit for an index. `top` must be above 0.
  size_t Below(size_t top) { return random_.Int(0, static_cast<int>(top)); }

  void Damage(std::string& text) {
    // The extra 1 lets a blow land at the very end and keeps the range from being empty when
    // earlier blows have erased the whole text. Counts that reach past the end are cut short by
    // std::string, but a start past the end would throw.
    const size_t at = Below(text.size() + 1);
    switch (Below(4)) {
      case 0: text.erase(at, 1 + Below(12)); break;
      case 1: text.insert(at, text.substr(Below(text.size() + 1), Below(40))); break;
      case 2: text.replace(at, 1, 1, static_cast<char>(Below(256))); break;
      // Replacing 0 characters inserts the splinter; 1 or 2 overwrite what stood there.
      default: text.replace(at, Below(3), kSplinters[Below(kSplinters.size())]);
    }
  }

  engine::RandomStream random_;
};

// Reads one text as each of the given types in turn. A reply that could not be made is null and is
// passed over.
template <class... Replies>
void ReadAs(const std::string& json) {
  const auto explain = [](auto reply) {
    if (reply) reply->ExplainValues();
  };
  (explain(PromotSystem::JsonCustom::ToObject<Replies>(json)), ...);
}

// Each damaged text goes through all five reply types, so a type also meets keys meant for
// another. Nothing is caught here: a reader that throws fails the test.
TEST_F(Fuzz, PromotionReplies) {
  using namespace PromotSystem;
  const std::string media =
      R"([{"resource_id":"r","resource_type":"0","url":"https://h/a.png","name":"a.png","size":"12"}])";
  const std::string games =
      R"([{"game_id":"a","name":"A","gtoken":"5","install":"10-50","rating_value":"4.5","url":"market://details?id=a","resources":)" +
      media + "}]";
  Feed(
      {R"({"code":"0000","enable_promote_other":"on","enable_interstitial_pos":"[1,2]","game_url":"market://details?id=a"})",
       R"({"code":"0000","special_games":)" + games + R"(,"inner_games":)" + games + "}",
       R"({"code":"0000","games":)" + games + R"(,"results":)" + games + R"(,"result":)" + games + "}"},
      ReadAs<PromotResponseBodyPromotFlag, PromotResponseBodyOnPromotGames, PromotResponseBodyUnPromotGames,
             PromotResponseBodyPromotResources, PromotResponseBodyGameBroadcasts>);
}

// One label serves all rounds. Setting the text is not enough, so the plain text and the size at a
// width of 200 are asked for to make the label work through it.
TEST_F(Fuzz, RichText) {
  const auto label = Make<engine::Text>("{Canvas: {}, children: [{Rect: {size: [200, 80]}, Text: {}}]}");
  Feed({"You got <color=green>100</color> % <b>petrol</b>.\nCafé 开门",
        "<size=40><i>big <color=#ff000080>red</color></i></size> word"},
       [&](const std::string& text) {
         label->text = text;
         label->PlainText();
         label->NaturalSize(200);
       });
}

TEST_F(Fuzz, Content) {
  std::vector<std::string> samples;
  for (const char* path : {"Props/Ramp", "Props/Fence", "Props/Boom", "Places/Woods", "Missions/Gate",
                           "Economy/LifeCells", "Hud/Fail"})
    samples.push_back(
        engine::files::Read(engine::SourceFolder() / "content" / (std::string(path) + ".yaml")));
  const auto shelf = Make("active: false");
  Feed(samples, [&](const std::string& text) {
    try {
      engine::Build(engine::ParseYaml(text), {shelf});
    } catch (const std::runtime_error&) {
      // A mistake in the content, as most are.
    }
    // A failed build can leave some objects behind, so the shelf is emptied after every round, and
    // a frame is run to let the destroyed ones go. Otherwise they would pile up over the rounds.
    for (const auto& built : shelf->Children()) built->Destroy();
    Frames(1);
    TakeFaults();
  });
}

}  // namespace
