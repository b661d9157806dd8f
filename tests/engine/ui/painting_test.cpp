/*
 * Small scenes are painted on a 160 by 160 screen and the screenshots are checked pixel by pixel.
 * Most tests hand scene text to Picture, which builds a canvas, runs frames, takes the screenshot
 * and destroys the canvas again, so one case leaves nothing behind for the next. Sampled then
 * boils a picture down to sixteen letters that can be compared at a glance. A black floor canvas
 * lies beneath, so that half-transparent colours have a known ground.
 */
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "support/world_test.h"

namespace engine {
namespace {

class UiPainting : public test::WorldTest {
 protected:
  // Member initialisers run before this body, so the floor canvas is made first and has to follow
  // the change of size.
  UiPainting() { TheScreen().width = TheScreen().height = 160; }

  Bitmap Picture(const std::string& children) {
    const Ref<Object> canvas = Make("{Canvas: {}, children: [" + children + "]}");
    Frames();
    Bitmap picture = TheDisplay().Screenshot();
    // Destroyed after the screenshot, or the next picture would still show it.
    canvas->DestroyNow();
    return picture;
  }

  /// A letter for each of 4 by 4 sample points, row by row from the top: Red, Blue, half red (r) or nothing.
  static std::string Sampled(const Bitmap& picture) {
    std::string letters;
    // Sample rows are 18, 58, 98 and 138, one in each band of 40 pixels. The space goes in after
    // the first three, so the result has no trailing blank.
    for (int y = 18; y < 160; y += 40) {
      for (int x = 20; x < 160; x += 40) {
        const Pixel pixel = picture.At(x, y);
        // Blue is asked first. Red at half strength over black is about 128, which falls between
        // 100 and 220 and gives 'r'.
        letters += pixel.b > 200 ? 'B' : pixel.r > 220 ? 'R' : pixel.r > 100 ? 'r' : '.';
      }
      if (y < 120) letters += ' ';
    }
    return letters;
  }

  Ref<Object> floor = Make("{Canvas: {sortOrder: -9}, Image: {color: '#000'}}");
};

TEST_F(UiPainting, HoldsOrderFillsMasksAndFades) {
  const std::string red = "{Image: {color: '#f00'}}";
  const auto filled = [](const std::string& keys) { return "{Image: {color: '#f00', " + keys + "}}"; };
  const std::string corner = "Rect: {anchor: TopLeft, size: 80}, Image: {color: '#00f'}";
  // An 80 pixel corner covers samples 20 and 60 each way, hence BB in two rows. A quarter fill is
  // 40 pixels wide and reaches x = 20 only. The square mask spans 40 to 120 and its child starts
  // at 80, so just x = 100 shows, in the two middle rows. A corner of 80 makes a circle: sample
  // (20, 18) lies about 86 from the centre and is cut off.
  const std::pair<std::string, std::string> cases[] = {
      {red + ", {" + corner + "}", "BBRR BBRR RRRR RRRR"},
      {"{" + corner + "}, " + red, "RRRR RRRR RRRR RRRR"},
      {"{" + corner + ", Canvas: {sortOrder: 1}}, " + red, "BBRR BBRR RRRR RRRR"},
      {filled("fill: Rightward, fillAmount: 0.25"), "R... R... R... R..."},
      {filled("fill: Downward, fillAmount: 0.5"), "RRRR RRRR .... ...."},
      {filled("fill: Upward, fillAmount: -1"), ".... .... .... ...."},
      {filled("fill: Clockwise, fillAmount: 0.75"), "..RR ..RR RRRR RRRR"},
      {filled("fill: Anticlockwise, fillAmount: 0.25, fillStart: 180"), ".... .... ..RR ..RR"},
      {"{Rect: {size: 80}, Mask: {}, children: [{at: [80, 0], Rect: {size: 160}, Image: {color: '#f00'}}]}",
       ".... ..R. ..R. ...."},
      {"{Mask: {corner: 80}, children: [" + red + "]}", ".RR. RRRR RRRR .RR."},
      {"{CanvasGroup: {alpha: 0.5}, children: [" + red + "]}", "rrrr rrrr rrrr rrrr"},
      {filled("sprite: Ui/Sprites/Round, corner: 20"), "RRRR RRRR RRRR RRRR"},
      {filled("sprite: Ui/Sprites/Round, corner: 500"), ".RR. RRRR RRRR .RR."},
  };
  for (const auto& [children, expected] : cases) EXPECT_EQ(Sampled(Picture(children)), expected) << children;
}

TEST_F(UiPainting, AWorldCanvasReadsTheRightWayRound) {
  floor->DestroyNow();
  Make("{Camera: {orthographic: true, halfHeight: 2, background: '#000'}}");
  // Four world units fill 160 pixels, 40 to a unit. The sign is 4 by 2 units with its middle one
  // unit up, so it covers the upper two rows, and its quarter fill the left column. Seen mirrored,
  // the red would be at the right.
  Make(
      "{at: [0, 1, 5], scale: 0.01, Rect: {size: [400, 200]}, Canvas: {space: World},"
      " Image: {color: '#f00', fill: Rightward, fillAmount: 0.25}}");
  EXPECT_EQ(Sampled(Picture("")), "R... R... .... ....");
}

TEST_F(UiPainting, AHeldButtonSinksAndSpringsBack) {
  Make("{Canvas: {}, Image: {color: '#00f'}, Button: {pressScale: 0.5}}");
  Input().Push(TouchEvent{0, TouchPhase::Began, {80, 80}});
  Seconds(0.1);
  // Half of 160 is 80 pixels about the middle, from 40 to 120, which takes in samples 60 and 100.
  EXPECT_EQ(Sampled(Picture("")), ".... .BB. .BB. ....");
  Input().Push(TouchEvent{0, TouchPhase::Ended, {80, 80}});
  Seconds(0.5);
  EXPECT_EQ(Sampled(Picture("")), "BBBB BBBB BBBB BBBB");
}

TEST_F(UiPainting, TextShrinksIntoItsRectangleAndTakesItsColours) {
  const Bitmap picture = Picture(
      "{Rect: {size: [80, 40]}, Text: {text: 'W<color=#0000ff>WW</color>', icon: star, size: 60, color: "
      "'#f00'}}");
  int red = 0, blue = 0, outside = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Pixel pixel = picture.At(x, y);
      red += pixel.r > 200;
      blue += pixel.b > 200;
      // The rectangle reaches 40 pixels to each side of the middle and 20 above and below. One
      // more is allowed for soft edges.
      outside += (pixel.r > 50 || pixel.b > 50) && (std::abs(x - 80) > 41 || std::abs(y - 80) > 21);
    }
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(blue, 100);
  EXPECT_EQ(outside, 0);
}

TEST_F(UiPainting, PicturesLookTheSameWithoutTheirClearMargins) {
  // Clear but for a soft mark off to one side, where the filtering and the smaller levels reach too.
  Bitmap marked(64, 64);
  for (int y = 6; y < 16; ++y) {
    for (int x = 44; x < 58; ++x) marked.At(x, y) = {255, 220, 40, static_cast<uint8_t>(40 + 15 * (x - 44))};
  }
  // With a texel at two corners too faint to show, none of the picture is clear all the way to its edges.
  Bitmap whole = marked;
  // The two faint texels stretch the bounds of what is not clear over the whole bitmap, so this
  // copy serves as the untrimmed reference.
  whole.At(0, 0).a = whole.At(63, 63).a = 1;
  const auto pictureOf = [&](const Bitmap& bitmap, const std::string& place) {
    const Ref<Object> canvas = Make("{Canvas: {}, children: [{" + place + ", RawImage: {}}]}");
    canvas->GetInChildren<RawImage>(Search::All)->texture = std::make_shared<Texture>(bitmap);
    Frames();
    Bitmap picture = TheDisplay().Screenshot();
    canvas->DestroyNow();
    return picture;
  };
  for (const std::string place : {"Rect: {size: 150}", "Rect: {size: 64}", "Rect: {size: 17}",
                                  "turn: [0, 0, 35], Rect: {size: [130, 37]}"}) {
    const Bitmap trimmed = pictureOf(marked, place), reference = pictureOf(whole, place);
    int worst = 0, shown = 0;
    for (size_t i = 0; i < reference.pixels.size(); ++i) {
      const Pixel a = trimmed.pixels[i], b = reference.pixels[i];
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      // Counted so that two empty pictures cannot pass as equal.
      shown += b.r > 8;
    }
    EXPECT_LE(worst, 2) << place;
    EXPECT_GT(shown, 3) << place;
  }
}

TEST_F(UiPainting, APictureLargerThanTheScreenIsDrawnNoLargerThanIt) {
  // The screen is 160 pixels wide and high.
  for (const auto& [side, drawn] : {std::pair(100, Vec2(100, 50)), std::pair(1000, Vec2(160, 80))}) {
    const Ref<Object> canvas = Make(fmt::format(
        R"({{Canvas: {{}}, children: [{{Rect: {{size: [{}, {}]}}, Image: {{sprite: {{svg: '<svg width="40" height="20"/>'}}}}}}]}})",
        side, side / 2));
    Frames();
    // Taken for the drawing it causes; the picture itself is dropped. A side of 1000 would ask for
    // 1000 by 500, and the limit of 160 keeps the two to one shape, giving 160 by 80.
    TheDisplay().Screenshot();
    EXPECT_EQ(canvas->GetInChildren<Image>(Search::All)->sprite->texture->WantedSize(), drawn) << side;
    canvas->DestroyNow();
  }
}

}  // namespace
}  // namespace engine
