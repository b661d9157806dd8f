/*
 * Lays out rectangles and text on a canvas and checks where they end up in pixels, then checks how
 * markup is read. YAML objects are put under a shared canvas, a frame passes so that layouts and
 * fitters can work, and the corners are converted to screen coordinates that grow to the right and
 * upwards. The screen starts at 1280 by 720, which is also the size at which one canvas unit is
 * one pixel.
 */
#include "engine/ui/layout.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/world_test.h"

namespace engine {
namespace {

using test::IsNear;
using testing::ElementsAre;

/// Left, bottom, right and top, in pixels.
Vec4 OnScreen(const Object& object) {
  return {LocalToScreen(object, BoundsOf(object).min), LocalToScreen(object, BoundsOf(object).max)};
}

class UiLayout : public test::WorldTest {
 protected:
  Ref<Object> canvas = Make("{Canvas: {}, CanvasScaler: {}}");
};

TEST_F(UiLayout, PlacesRectangles) {
  const std::string box = "at: [100, 100], Rect: {anchor: BottomLeft, size: [400, 200]}";
  const std::string cell = "{Rect: {size: [50, 20]}}";
  const std::string probe = "{name: Probe, Rect: {size: [50, 20]}}";
  const auto group = [&](const std::string& rule, const std::string& children) {
    return "{" + box + ", " + rule + ", children: [" + children + "]}";
  };
  const std::pair<std::string, Vec4> cases[] = {
      {"{name: Probe, Rect: {size: [100, 40]}}", {590, 340, 690, 380}},
      {"{name: Probe, at: [-10, -20], Rect: {anchor: TopRight, size: [100, 40]}}", {1170, 660, 1270, 700}},
      {"{name: Probe, Rect: {anchor: Left, size: 100, pivot: 0.5}}", {-50, 310, 50, 410}},
      {"{name: Probe, Rect: {anchor: FillTop, size: [-80, 50]}}", {40, 670, 1240, 720}},
      {"{name: Probe, Rect: {anchor: [0.25, 0, 0.5, 0.5]}}", {320, 0, 640, 360}},
      {group("scale: 2", "{children: [{name: Probe, Rect: {anchor: Fill, size: -20}}]}"),
       {120, 120, 880, 480}},
      {group("LineLayout: {spacing: 10}", cell + ", " + probe), {305, 190, 355, 210}},
      {group("LineLayout: {align: BottomRight, padding: 5}", probe + ", {active: false, Rect: {size: 99}}"),
       {445, 105, 495, 125}},
      {group("LineLayout: {axis: Vertical, align: Top, stretch: true, padding: [10, 0, 30, 5]}",
             cell + ", " + probe),
       {110, 255, 470, 275}},
      {group("LineLayout: {}", cell + ", {name: Probe, Rect: {}, LayoutElement: {grow: 1, minHeight: 40}}"),
       {150, 180, 500, 220}},
      {group("GridLayout: {cellSize: [120, 50], spacing: 20, align: TopLeft}",
             "{repeat: {count: 4}, Rect: {}}, " + probe),
       {240, 180, 360, 230}},
      {group("GridLayout: {cellSize: 50, axis: Vertical, perLine: 2, align: TopLeft}",
             cell + ", " + cell + ", " + probe),
       {150, 250, 200, 300}},
      {group("name: Probe, LineLayout: {spacing: 10, padding: 5}, SizeFitter: {width: true}",
             cell + ", {Rect: {}, LineLayout: {}, SizeFitter: {width: true}, children: [" + cell + "]}"),
       {100, 100, 220, 300}},
  };
  for (const auto& [yaml, expected] : cases) {
    const Ref<Object> made = Make(yaml, canvas);
    Frames();
    EXPECT_THAT(OnScreen(*FindByName("Probe")), IsNear(expected, 0.01f)) << yaml;
    // Needed because the next case finds its probe by the same name.
    made->DestroyNow();
  }
}

TEST_F(UiLayout, ChildrenFollowTheirParentAndTheScreen) {
  const Ref<Rect> panel = Make("{Rect: {anchor: Right, size: 200}}", canvas)->Get<Rect>();
  const Ref<Object> corner = Make("{Rect: {anchor: TopLeft, size: 10}}", panel->object);
  EXPECT_THAT(corner->Position(), IsNear(Vec3(1080, 460, 0), 0.01f));
  panel->SetSize({300, 100});
  // No frame passes in between: reading the position is enough to see the new size.
  EXPECT_THAT(corner->Position(), IsNear(Vec3(980, 410, 0), 0.01f));
  panel->SetAnchors(Anchors::At(Align::Center));
  // Changing the anchors leaves the pivot at the right edge, so the panel ends at the centre, 640,
  // and isn't centred on it.
  EXPECT_THAT(OnScreen(*panel->object), IsNear(Vec4(340, 310, 640, 410), 0.01f));

  // The smaller of the two ratios to 1280 by 720 sets the scale. For 1024 by 768 that is 0.8,
  // giving 1280 by 960 units; for 2520 by 1080 it is 1.5, giving 1680 by 720.
  for (const auto& [pixels, units] :
       {std::pair{Vec2(1024, 768), Vec2(1280, 960)}, {{2520, 1080}, {1680, 720}}}) {
    TheScreen().width = static_cast<int>(pixels.x);
    TheScreen().height = static_cast<int>(pixels.y);
    Frames();
    EXPECT_THAT(canvas->Get<Rect>()->Size(), IsNear(units, 0.01f));
    EXPECT_THAT(OnScreen(*canvas), IsNear(Vec4(0, 0, pixels), 0.01f));
  }
}

TEST_F(UiLayout, TextWrapsAtSpacesAndFitsItsRectangle) {
  const Ref<Text> text =
      Make("{Rect: {size: [130, 0]}, Text: {size: 20, lineSpacing: 1}, SizeFitter: {height: true}}", canvas)
          ->Get<Text>();
  // An empty line counts as a line, tags take up no width, and a word too long for the 130 is
  // broken within itself. Empty text has no lines and so no height.
  const std::pair<std::string, int> cases[] = {{"Park", 1},
                                               {"Park\n\nnow", 3},
                                               {"Overtaking articulated snowploughs", 3},
                                               {"<color=#ff0000>Park</color> <icon=timer>", 1},
                                               {std::string(20, 'H'), 2},
                                               {"", 0}};
  for (const auto& [words, lines] : cases) {
    text->text = words;
    Frames();
    EXPECT_EQ(text->Get<Rect>()->Size().y, 20 * lines) << words;
  }
}

TEST(UiMarkup, ShowsFaultyTagsAndBytesAsTheyAre) {
  EXPECT_EQ(StripMarkup("a<color=#00ff0080>b<color=#0000ff>c</color></color><icon=star>ü"), "abcü");
  // Faulty markup is kept whole, down to a closing tag whose opening tag couldn't be read.
  for (const std::string faulty :
       {"<color=#ff0000>open", "shut</color>", "<color=#zz>x</color>", "<icon=", "1 < 2"}) {
    EXPECT_EQ(StripMarkup(faulty), faulty);
  }
  const std::vector<Letter> nested = ReadMarkup("<color=#ff0000>a<color=#0000ff>b</color>c</color>d");
  // The letter after the inner closing tag returns to the outer red. After the outer one no colour
  // is set at all, which is not the same as white.
  EXPECT_EQ(nested[2].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(nested[3].color, std::nullopt);

  std::vector<int> characters;
  // The literal is split before the a, which would otherwise be read as another digit of the hex
  // escape. Each byte that is no part of a valid character gives its own replacement, 0xFFFD,
  // including both bytes of the one cut short at the end.
  for (const Letter& letter : ReadPlainText("\xD0\x96\xC0\xAF"
                                            "a\xE2\x82"))
    characters.push_back(letter.character);
  EXPECT_THAT(characters, ElementsAre(0x416, 0xFFFD, 0xFFFD, 'a', 0xFFFD, 0xFFFD));
}

}  // namespace
}  // namespace engine
