/*
 * Checks how descriptions in YAML turn into objects and assets, and how a tree turns back into
 * text. The fixture adds a small template and a small asset as files, and the tests build on these
 * with parameters, overrides and repeats or break them on purpose. Probe components give the tests
 * fields to read and leave a trace when they come to life, which shows whether a description that
 * failed or was only referred to has woken anything. The asset and component types declared here
 * serve the cases about loading, sharing and forgetting.
 */
#include "engine/content/assets.h"
#include "engine/content/saving.h"
#include "engine/content/templates.h"
#include "engine/core/probe.h"

namespace test {
namespace {

using namespace engine;
using testing::HasSubstr;

struct Flavour : Asset {
  int strength = 0;
};
struct Taster : Component {
  std::shared_ptr<Flavour> flavour;
};

RECORD(Flavour, FIELDS(strength));
// The ending is added to the name, so Test/Mint is looked for in Test/Mint.flavour.yaml.
ASSET(Flavour, LoadRecord<Flavour>, ".flavour.yaml");
COMPONENT(Taster, Component, FIELDS(flavour));

class Content : public WorldTest {
 protected:
  Content() {
    // half follows from height: 2 gives 1 and puts Top at y 2, while a use with height 6 gives 3
    // and puts it at 4. Lamp is made only when lit is true, and Bolt stands for three children.
    AddFile("Test/Post.yaml", R"(
params: {height: 2, half: $height / 2, lit: false}
Probe: {number: $height, text: "post ${height}", other: /Top}
children:
  - {name: Top, at: [0, $half + 1, 0], Probe: {color: "#ff000080"}}
  - {name: Lamp, when: $lit}
  - {name: Bolt, repeat: {count: 3}, Probe: {}}
)");
    AddFile("Test/Mint.flavour.yaml", "{params: {dose: 1}, strength: $dose * 10}");
  }

  // Gives a plain text when nothing is thrown, so a description that loads by mistake fails the
  // message check. Errors of any other type pass through and fail the test.
  std::string ErrorOf(const std::string& yaml) {
    AddFile("Test/Bad.yaml", yaml);
    try {
      Spawn("Test/Bad");
    } catch (const DataError& error) {
      return error.what();
    }
    return "no error";
  }

  std::vector<Vec3> PlacesOf(const std::string& child) {
    std::vector<Vec3> places;
    // The parent is made at the origin, so world positions equal the ones the description works
    // out.
    for (const Ref<Object>& copy : Make("children: [" + child + "]")->Children())
      places.push_back(copy->Position());
    return places;
  }
};

TEST_F(Content, AUseTakesParametersOverridesAndFurtherChildren) {
  // The outer Top is there to be mistaken for the right one: /Top in the template has to mean the
  // Top inside the post.
  const auto post = Make(R"(children:
  - {name: Top}
  - use: Test/Post
    with: {height: 6, lit: true}
    Probe: {mood: Wild, peer: "Bolt[2]"}
    override: {Top: {Probe: {number: 9}}, "Bolt[1]": {Probe: none}}
    remove: [Bolt]
    children: [{name: Sign}])")
                        ->Child("Post");
  const Ref<Probe> probe = post->Get<Probe>();
  EXPECT_EQ(probe->text, "post 6");
  EXPECT_EQ(probe->mood, Probe::Mood::Wild);
  EXPECT_EQ(probe->other, post->Child("Top"));
  EXPECT_EQ(probe->other->LocalPosition(), Vec3(0, 4, 0));
  // An override replaces only the fields it names, so the colour from the template is still there.
  EXPECT_EQ(probe->other->Get<Probe>()->number, 9);
  EXPECT_EQ(probe->other->Get<Probe>()->color.r, 1);
  // Top, Lamp, the three Bolts less the one removed, and Sign: 1 + 1 + 2 + 1.
  EXPECT_EQ(post->ChildCount(), 5);
  EXPECT_EQ(post->Child(4)->name, "Sign");
}

TEST_F(Content, RepeatsPlaceTheirCopies) {
  // $n counts from 1, while step is added only from the second copy on. The path is 6 + 2 = 8
  // long, so every 4 gives places at 0, 4 and 8. One unit to the right is +x on the first leg and
  // -z on the second, which turns the end (2, 0, 6) into (2, 0, 5).
  const std::pair<std::string, std::vector<Vec3>> cases[] = {
      {"{at: [1, $n, 0], repeat: {count: 2, step: [0, 0, 4]}}", {{1, 1, 0}, {1, 2, 4}}},
      {"{grid: {count: [2, 2], step: [1, 5]}}", {{0, 0, 0}, {1, 0, 0}, {0, 0, 5}, {1, 0, 5}}},
      {"{each: [[1, 2], {at: [3, 4, 5]}]}", {{1, 0, 2}, {3, 4, 5}}},
      {"{along: {points: [[0, 0], [0, 6], [2, 6]], every: 4, side: 1}}", {{1, 0, 0}, {1, 0, 4}, {2, 0, 5}}},
  };
  for (const auto& [child, expected] : cases) {
    const std::vector<Vec3> places = PlacesOf(child);
    // Stops here on a mismatch, as the loop below indexes both lists together.
    ASSERT_EQ(places.size(), expected.size()) << child;
    for (size_t i = 0; i < places.size(); ++i) EXPECT_THAT(places[i], IsNear(expected[i], 1e-4)) << child;
  }

  // The area to avoid covers the half with x below 0, so all 30 must land in the other. The seed
  // makes both calls give the same places.
  const std::string scatter = "{scatter: {count: 30, area: [40, 40], seed: 2, avoid: [[-20, -20, 0, 20]]}}";
  EXPECT_EQ(PlacesOf(scatter), PlacesOf(scatter));
  EXPECT_THAT(
      PlacesOf(scatter),
      testing::AllOf(testing::SizeIs(30), testing::Each(testing::Truly([](Vec3 at) { return at.x > 0; }))));
}

TEST_F(Content, AMistakeNamesItsFileAndLineAndTheNearestValidName) {
  const std::pair<std::string, std::string> cases[] = {
      {"Prob: {}", R"(no component or key "Prob"; the nearest is "Probe")"},
      {"Probe: {numbr: 1}", R"(no field "numbr"; the nearest is "number")"},
      {"Probe: {number: many}", R"(expected a whole number, found "many")"},
      {"Probe: {mood: Wilde}", R"(the nearest is "Wild")"},
      {"Probe: {fired: .Pong}", R"(no method "Pong"; the nearest is "Ping")"},
      {"Probe: {fired: .Take}", "Take needs a value"},
      {"Probe: {other: Bat}", R"(no object "Bat"; the nearest is "Bad")"},
      {"Probe: {other: {use: Test/Pots}}", R"(the nearest is "Test/Post")"},
      {"Taster: {flavour: Test/Mind}", R"(the nearest is "Test/Mint")"},
      {"children: [{use: Test/Bad}]", "uses itself"},
      {"children: [{use: Test/Post, with: {heigt: 1}}]", R"(the nearest is "height")"},
      {"at: [$nothing, 0]", "there is no $nothing"},
      {"use: ../../etc/passwd", "there is no template"},
      {"at: [1, 2}", "did not find expected"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(ErrorOf("tag: T\n" + line),
                testing::AllOf(HasSubstr("Test/Bad.yaml:2: "), HasSubstr(message)));
  }
  // A failed description must leave no half-built object behind, nor have woken a probe.
  EXPECT_TRUE(RootObjects().empty());
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(Content, EqualDescriptionsShareOneAsset) {
  const auto flavourOf = [&](const std::string& text) {
    return Make<Taster>("Taster: {flavour: " + text + "}")->flavour;
  };
  EXPECT_EQ(flavourOf("Test/Mint"), Load<Flavour>("Test/Mint"));
  // These are two separate descriptions with equal contents, compared by pointer.
  EXPECT_EQ(flavourOf("{strength: 3}"), flavourOf("{strength: 3}"));
  EXPECT_EQ(flavourOf("{use: Test/Mint, with: {dose: 2}}")->strength, 20);
  EXPECT_EQ(TryLoad<Flavour>("Test/Missing"), nullptr);
}

TEST_F(Content, AnAssetNamedByItsPathStaysWhileThisSceneOrTheOneBeforeAskedForIt) {
  AddFile("Test/Lime.flavour.yaml", "{strength: 4}");
  const std::weak_ptr<Flavour> mint = Load<Flavour>("Test/Mint"), lime = Load<Flavour>("Test/Lime");
  for (int scene = 1; scene <= 4; ++scene) {
    // Each call stands for a change of scene. Lime was asked for before the first one, so it
    // outlasts that and goes at the second, while loading Mint again in every pass keeps it.
    ForgetUnusedAssets();
    EXPECT_EQ(Load<Flavour>("Test/Mint"), mint.lock()) << scene;
    EXPECT_EQ(lime.expired(), scene > 1) << scene;
  }
  const std::weak_ptr<Flavour> held = Load<Flavour>("Test/Lime");
  const std::shared_ptr<Flavour> holder = held.lock();
  // Long enough for the store to let go of Lime by itself. Load must then find the one still held
  // here, not make a second.
  for (int scene = 1; scene <= 3; ++scene) ForgetUnusedAssets();
  EXPECT_EQ(Load<Flavour>("Test/Lime"), holder);
}

TEST_F(Content, AReferencedTemplateStaysOutsideTheScene) {
  const auto probe = Make<Probe>("{name: a, Probe: {peer: {use: Test/Post}}}");
  // Only the outer probe has woken; the ones in the referenced post are there to be copied and
  // leave no trace.
  EXPECT_EQ(TakeTrace(), "a.created a.enabled");
  EXPECT_EQ(FindAllByType<Probe>(Search::All).size(), 1u);
  EXPECT_EQ(Instantiate(probe->peer, {.position = Vec3(5, 0, 0)})->other->Position(), Vec3(5, 2, 0));
}

TEST_F(Content, ASavedTreeKeepsItsUsesAndLoadsBackTheSame) {
  const auto root = Make(R"(
Probe: [{peer: "Post[2]/Bolt[3]", text: "true", fired: {target: Top, call: Point, with: .}}, {other: {use: Test/Post}}]
Taster: {flavour: Test/Mint}
children: [{use: Test/Post, with: {height: 3}, each: [[1, 1], {at: [2, 2], turn: 30}]}])");
  // Changes made after loading: a link back to the root, one child gone and one added. Saving has
  // to describe them on top of the use.
  root->Child(0)->Child("Top")->Get<Probe>()->links = {{root, 0.1f}};
  root->Child(0)->Child(1)->DestroyNow();
  NewObject("Extra", root->Child(1)->Child(2));

  const std::string text = ToYaml(Describe(*root));
  EXPECT_THAT(text, HasSubstr("use: Test/Post"));
  // The colour is as the template gives it, so writing it out would be needless.
  EXPECT_THAT(text, testing::Not(HasSubstr("color")));
  const auto loaded = Make(text);
  // Saving what was loaded must give the same text, which shows a loss in either direction.
  EXPECT_EQ(ToYaml(Describe(*loaded)), text);
  // The second post has Top and then three Bolts, Lamp being unlit, so Bolt[3] is the child at
  // index 3.
  EXPECT_EQ(loaded->Get<Probe>()->peer->object, loaded->Child(1)->Child(3));
  EXPECT_EQ(loaded->Get<Probe>()->text, "true");
  EXPECT_EQ(loaded->Child(0)->ChildCount(), 3);
  EXPECT_EQ(loaded->Child(0)->Child("Top")->Get<Probe>()->links[0].to, loaded);
  EXPECT_TRUE(loaded->Child(1)->Child(2)->Child("Extra"));
}

TEST(Json, KeepsOrderAndKindsAndBoundsItsDepth) {
  const std::string text = R"({"b":"1","a":[1,2.5,true,null,"é\n"],"c":{}})";
  EXPECT_EQ(ToJson(ParseJson(text)), text);
  EXPECT_EQ(ToJson(0.3f), "0.3");
  EXPECT_THROW(ParseJson(R"({"a": [1, )"), DataError);
  // Nesting this deep has to end in an error instead of using up the call stack.
  EXPECT_THROW(ParseJson(std::string(100000, '[')), DataError);
  EXPECT_THROW(ParseYaml(std::string(1000, '[')), DataError);
}

}  // namespace
}  // namespace test
