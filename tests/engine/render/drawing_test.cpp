/*
 * Draws small scenes and checks the colours that come out, mainly at the pixels where chosen world
 * points land. The earlier tests go through Draw, which keeps a screenshot of the display, and
 * read it with At. The later ones make an offscreen window, plan the main camera's view themselves
 * and hand it to a gl::Device, then read the window back. They mainly compare a saving, such as a
 * kept picture or a shadow map drawn ahead, with the same frame drawn in full. The window has to
 * come before the device, which needs its GL context.
 */
#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/quality.h"
#include "engine/render/shown_frame.h"
#include "engine/render/strips.h"
#include "engine/render/view_planner.h"
#include "engine/render/window.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kNothing{0, 0, 0, 255};

// Adds up the differences of red, green and blue and allows 12 in all, for rounding on the way
// through the renderer. Alpha is not compared.
MATCHER_P(Shows, wanted, "") {
  *result_listener << fmt::format("{},{},{}", arg.r, arg.g, arg.b);
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 12;
}

/// Paints the whole screen half-way to blue.
class BlueVeil : public Overlay {
  void Paint(DrawList& list) override { FillScreen(list, nullptr, {0, 0, 1, 0.5f}); }
};
COMPONENT(BlueVeil, Overlay);

/// Covers the screen with its picture while it is shown.
class Poster : public Overlay {
 public:
  std::shared_ptr<Texture> picture;
  // While this is false the picture is in no draw list, so it counts as unshown.
  bool shown = true;
  void Paint(DrawList& list) override {
    if (shown) FillScreen(list, picture, {1, 1, 1, 1});
  }
};
COMPONENT(Poster, Overlay);

class Drawing : public test::WorldTest {
 protected:
  // The pixel positions written out in the tests, such as the middle at (160, 90), rest on this
  // size.
  Drawing() {
    TheScreen().width = 320;
    TheScreen().height = 180;
  }

  /// An unlit square of side 2 that faces a camera looking along +z.
  Ref<Object> PutSquare(std::string_view color, std::string_view keys) {
    // The keys go first between the object's braces with a comma after them, so they may not be
    // empty. Doubled braces are fmt's way of writing single ones.
    return Make(fmt::format(
        "{{{}, MeshRenderer: {{mesh: {{panel: [2, 2], facing: -z}}, material: {{color: '{}', glow: 1}}}}}}",
        keys, color));
  }
  // Looking straight down, the camera has world x to the right and world z upwards in the picture.
  // The ground is a middle grey of 128, which leaves room to tell sunlight from shadow.
  void PutCameraAbove() {
    Make("{at: [0, 20, 0], turn: [90, 0, 0], Camera: {background: '#000'}}");
    Make("{name: Ground, MeshRenderer: {mesh: {panel: [60, 60], facing: y, color: '#808080'}}}");
  }

  /// Green ground in the sun with a box that stands on it, and the eye that looks at them. Returns the eye.
  Ref<Object> PutYard() {
    Make("{turn: [50, 40, 0], Light: {}}");
    Make("{MeshRenderer: {mesh: {panel: [200, 200], facing: y, color: '#7cc850'}}}");
    Make("{at: [3, 1, 3], MeshRenderer: {mesh: {box: [2, 2, 1]}}}");
    return Make("{at: [0, 6, -14], turn: [18, 0, 0], Camera: {}}");
  }
  /// A box beside the yard's, to be moved between frames.
  Ref<Object> PutMover() { return Make("{at: [-4, 1, 0], MeshRenderer: {mesh: {box: [1, 2, 1]}}}"); }

  void Draw() { shot = TheDisplay().Screenshot(); }
  /// The main camera's view of the whole scene, as a frame plans it.
  static std::vector<ViewPlan> PlanMainView() {
    // A plan keeps the scene as it stood: moving an object later leaves the plan as it was, and
    // tests that hold two plans at once rely on that. There has to be a main camera.
    ViewPlanner planner = ViewPlanner::InScene({Camera::Main()->CurrentView()});
    planner.AddScene();
    std::vector<ViewPlan> views;
    views.push_back(planner.Finish());
    return views;
  }
  // Reads the last Draw but projects with the camera as it is now, so the camera must stay put in
  // between. Screen heights count from the bottom and bitmap rows from the top: in a picture 180
  // high, a height of 0.5 is row 179.
  Pixel At(Vec3 world) const {
    const Vec3 onScreen = Camera::Main()->WorldToScreen(world);
    return shot.At(static_cast<int>(onScreen.x), shot.height - 1 - static_cast<int>(onScreen.y));
  }

  Bitmap shot;
};

TEST_F(Drawing, SpaceIsLeftHandedAndOnlyClockwiseFacesShow) {
  Make("{at: [0, 0, -10], Camera: {background: '#000'}}");
  PutSquare("#f00", "at: [5, 0, 0]");
  PutSquare("#0f0", "at: [0, 3, 0]");
  PutSquare("#00f", "at: [-5, 0, 0], turn: 180");
  // A negative scale turns the corners' order round, so without a correction this square would be
  // taken for its own back and left out.
  PutSquare("#00f", "at: [0, -3, 0], scale: [-1, 1, 1]");
  PutSquare("#fff", "scale: 0");
  Draw();
  // These two positions are written out instead of going through At, so that the directions are
  // checked without trusting the camera's own projection: +x lies right of the middle column 160,
  // and +y above the middle row 90.
  EXPECT_THAT(shot.At(246, 90), Shows(kRed));
  EXPECT_THAT(shot.At(160, 38), Shows(kGreen));
  EXPECT_THAT(At({-5, 0, 0}), Shows(kNothing)) << "seen from behind";
  EXPECT_THAT(At({0, -3, 0}), Shows(kBlue)) << "a mirror image keeps its front";
  EXPECT_THAT(At({0, 0, 0}), Shows(kNothing));
}

TEST_F(Drawing, ShadowsFallAwayFromTheSunAndSunlitGroundKeepsItsColour) {
  PutCameraAbove();
  // The sun shines towards +x and down at 45 degrees, so a thing's shadow lands as far along x as
  // the thing is high.
  Make("{turn: [45, 90, 0], Light: {}}");
  Make("{at: [0, 5, 0], MeshRenderer: {mesh: {box: [2, 2, 2]}}}");
  // Stands outside the picture, but its shadow falls into it at x = -28 + 20 = -8. Leaving out
  // casters that the camera cannot see would lose it.
  Make("{at: [-28, 20, 6], name: OutOfView, MeshRenderer: {mesh: {box: [2, 2, 2]}}}");
  Make("{at: [0, 5, -5], MeshRenderer: {mesh: {box: [2, 2, 2]}, castsShadow: false}}");
  Draw();
  EXPECT_THAT(At({-5, 0, 0}), Shows(Pixel{128, 128, 128}));
  EXPECT_LT(At({5, 0, 0}).r, 100);
  EXPECT_LT(At({-8, 0, 6}).r, 100);
  EXPECT_THAT(At({5, 0, -5}), Shows(At({-5, 0, 0})));

  // Low quality draws no shadows, so the spot that was dark must now match the sunlit one.
  RunState<GraphicsSettings>().quality = Quality::Low;
  Draw();
  EXPECT_THAT(At({5, 0, 0}), Shows(At({-5, 0, 0})));
}

TEST_F(Drawing, ShadowsFollowWhatCastsThemAndLeaveNoTrace) {
  PutCameraAbove();
  Make("{turn: [45, 90, 0], Light: {}}");
  const Ref<Object> mover = Make("{at: [0, 5, 0], MeshRenderer: {mesh: {box: [2, 2, 2]}}}");
  const Ref<Object> goer = Make("{at: [0, 5, 7], MeshRenderer: {mesh: {box: [2, 2, 2]}}}");
  Make("{at: [0, 5, -7], MeshRenderer: {mesh: {box: [2, 2, 2]}}}");
  Draw();
  const Pixel sunlit = At({-5, 0, 0});
  // Makes sure that the first frame really has its shadows, or the comparisons after the change
  // would prove nothing.
  ASSERT_GT(sunlit.r, 100);
  ASSERT_LT(At({5, 0, 0}).r, 100);
  ASSERT_LT(At({5, 0, 7}).r, 100);

  // Between two frames one caster moves, one goes, one comes and one stays. The mover's shadow
  // goes from x = 5 to -10 + 5 = -5, and the newcomer's lands at -12 + 5 = -7.
  mover->SetPosition({-10, 5, 0});
  goer->SetActive(false);
  const Ref<Object> comer = Make("{at: [-12, 5, 4], MeshRenderer: {mesh: {box: [2, 2, 2]}}}");
  Draw();
  EXPECT_THAT(At({5, 0, 0}), Shows(sunlit)) << "where the mover was";
  EXPECT_THAT(At({5, 0, 7}), Shows(sunlit)) << "where the one that went was";
  EXPECT_LT(At({-5, 0, 0}).r, 100) << "where the mover is";
  EXPECT_LT(At({-7, 0, 4}).r, 100) << "the one that came";
  EXPECT_LT(At({5, 0, -7}).r, 100) << "the one that stayed";
  EXPECT_THAT(At({-7, 0, 5.5f}), Shows(sunlit));

  // The newcomer's shadow covered z from 3 to 5. At twice the size it covers 2 to 6, which takes
  // in the point at 5.5 that was sunlit just before.
  comer->SetLocalScale(Vec3(2));
  Draw();
  EXPECT_LT(At({-7, 0, 5.5f}).r, 100) << "grown";
}

TEST_F(Drawing, ShadowsBesideWhatMovesAreKeptWhereItWas) {
  PutCameraAbove();
  Make("{turn: [45, 90, 0], Light: {}}");
  const Ref<Object> near = Make("{at: [0, 5, -5.6], MeshRenderer: {mesh: {box: [2, 2, 2]}}}");
  const Ref<Object> far = Make("{at: [0, 5, 8], MeshRenderer: {mesh: {box: [2, 2, 2]}}}");
  Make("{at: [0, 5, -4], MeshRenderer: {mesh: {box: [2, 2, 2]}}}");  // its shadow overlaps the near one's
  Draw();
  const Pixel sunlit = At({-5, 0, 0});
  // The near box shades z from -6.6 to -4.6 and the still one from -5 to -3, so this point at -4.8
  // lies in both shadows. Clearing the near one's old place without drawing the still one again
  // would leave a hole here.
  ASSERT_LT(At({5, 0, -4.8f}).r, 100);

  near->SetPosition({-10, 5, -5.6f});
  far->SetPosition({-10, 5, 8});
  Draw();
  EXPECT_LT(At({5, 0, -4.8f}).r, 100) << "the still one's shadow, where the near one was";
  EXPECT_LT(At({5, 0, -3.2f}).r, 100);
  // This point was in the near box's shadow alone, so it must be sunlit now.
  EXPECT_THAT(At({5, 0, -6.2f}), Shows(sunlit));
  EXPECT_THAT(At({5, 0, 8}), Shows(sunlit));
  EXPECT_LT(At({-5, 0, -6.2f}).r, 100);
  EXPECT_LT(At({-5, 0, 8}).r, 100);
}

TEST_F(Drawing, WhatSolidsHideIsLeftOutOfTheViewButStillCastsItsShadow) {
  PutCameraAbove();
  Make("{turn: [45, 90, 0], Light: {}}");
  Make("{at: [0, 10, 0], MeshRenderer: {mesh: {box: [12, 0.5, 12]}}}");  // a roof between the camera and the
                                                                         // box
  const Ref<Object> box = Make("{at: [0, 1, 0], MeshRenderer: {mesh: {box: [2, 2, 2]}}}");
  // Finds the box by the middle of its extent, which equals its position exactly because the mesh
  // is centred on its object. The roof and the ground have their middles elsewhere.
  const auto shows = [&](const std::vector<MeshDraw>& draws) {
    return std::ranges::any_of(draws,
                               [&](const MeshDraw& draw) { return draw.extent.middle == box->Position(); });
  };
  std::vector<ViewPlan> views = PlanMainView();
  EXPECT_FALSE(shows(views[0].solids)) << "under the roof";
  ASSERT_TRUE(views[0].shadow);
  // The box is not seen by the camera, but what it shades may be, so the list of casters is made
  // separately from the solids.
  EXPECT_TRUE(shows(views[0].shadow->casters));

  // From a height of 20, a roof that reaches x = 6 at a height of 10 hides the ground out to about
  // 12. The box now begins at 13 and is in sight.
  box->SetPosition({14, 1, 0});
  views = PlanMainView();
  EXPECT_TRUE(shows(views[0].solids)) << "beside it";
}

/// Where a shadow's edge lies, and how soft it is: the points at which the ground, looked at closely along x,
/// is a quarter, half and three quarters of the way from shadow to sunlight.
struct Edge {
  // Zero stands for not found yet. The search begins at x = 5.5, so no real edge can have that
  // value.
  float quarter = 0, half = 0, threeQuarters = 0;
};

TEST_F(Drawing, AShadowsEdgeFallsWhereItShouldAndIsSoftenedOverATexel) {
  // Large texels, seen from close by: a texel of the map is about 15 pixels here.
  Make("{at: [7, 8, 0], turn: [90, 0, 0], Camera: {fieldOfView: 20, background: '#000'}}");
  Make("{name: Ground, MeshRenderer: {mesh: {panel: [60, 60], facing: y, color: '#808080'}}}");
  Make("{turn: [45, 90, 0], Light: {shadowDistance: 300}}");
  const Ref<Object> box = Make("{at: [0, 5, 0], MeshRenderer: {mesh: {box: [2, 2, 2]}}}");
  // The size of a texel in metres: 2 * 300 * 0.6 = 360 metres, going by the light's shadowDistance
  // of 300, shared out among kCircleSide texels.
  const float texel = 2 * 300 * 0.6f / ShadowPlan::kCircleSide;
  const auto edge = [&] {
    Draw();
    // The shadow runs from about x = 3 to 7, so 5.5 is well inside it and 9 well outside. These
    // two shades set the scale on which the edge is measured, and the check below them keeps the
    // division sound.
    const float shade = static_cast<float>(At({5.5f, 0, 0}).r), sun = static_cast<float>(At({9, 0, 0}).r);
    EXPECT_GT(sun - shade, 30);
    Edge found;
    float before = 0;
    for (float x = 5.5f; x < 9; x += 0.01f) {
      const float share = (static_cast<float>(At({x, 0, 0}).r) - shade) / (sun - shade);
      for (auto [level, point] : {std::pair(0.25f, &found.quarter), std::pair(0.5f, &found.half),
                                  std::pair(0.75f, &found.threeQuarters)}) {
        // Keeps only the first crossing of each level. If the share goes from 0.2 to 0.6 in one
        // step, both the quarter and the half are set to the same x.
        if (before < level && share >= level && *point == 0) *point = x;
      }
      before = share;
    }
    return found;
  };
  // The top of the box, one metre beyond its middle, throws its edge 6 m away along a sun 45 degrees high,
  // wherever within a texel of the map the box stands.
  for (const float shift : {0.f, 0.25f, 0.5f, 0.75f}) {
    SCOPED_TRACE(shift);
    box->SetPosition({shift * texel, 5, 0});
    // The whole scene is drawn anew for each shift, since edge calls Draw before it looks.
    const Edge found = edge();
    // In texels of the map, from the edge of the box's shadow; the normal offset that keeps surfaces from
    // shadowing themselves draws it a little nearer.
    const float at = (found.half - 7) / texel - shift;
    EXPECT_GT(at, -2.2f);
    EXPECT_LT(at, -0.5f);
    // Over the ground, which the sun meets at 45 degrees, a texel of the map is 1.4 texels long, and a
    // filtered look goes from a quarter to three quarters over half of one.
    const float soft = (found.threeQuarters - found.quarter) / texel;
    EXPECT_GT(soft, 0.5f) << "too sharp";
    EXPECT_LT(soft, 1.0f) << "too soft";
  }
}

TEST_F(Drawing, LampsMarksAndStripsLandWhereTheyAim) {
  PutCameraAbove();
  // With no light from sky or ground, what shows on the ground comes from the lamp, the marks and
  // the strips alone.
  Make("{Sky: {skyLight: '#000', groundLight: '#000'}}");
  Make("{at: [-8, 4, 0], turn: [90, 0, 0], Light: {kind: Spot, color: '#f00', intensity: 6, cone: 60}}");
  Make("{at: [8, 0, 0], ProjectedMark: {color: '#0f0', size: [8, 2, 8]}}");
  // This mark's box reaches from 4 to 6 in height, so it must leave the ground under it alone.
  Make("{at: [0, 5, 0], ProjectedMark: {color: '#0f0', size: [8, 2, 8]}}");
  const Ref<GroundStrip> strip = Make("{GroundStrip: {width: 1, color: '#00f'}}")->Get<GroundStrip>();
  // The inner Add runs first, and what it returns ties the outer point to it. The second pair
  // starts without such a link, so the ground between x = -2 and 2 stays bare.
  strip->Add({-2, 0, 6}, kUp, 1, strip->Add({-6, 0, 6}, kUp, 1));
  strip->Add({6, 0, 6}, kUp, 1, strip->Add({2, 0, 6}, kUp, 1));
  Draw();
  EXPECT_THAT(At({-8, 0, 0}), Shows(Pixel{146, 0, 0}));
  EXPECT_THAT(At({8, 0, 0}), Shows(kGreen));
  EXPECT_THAT(At({0, 0, 0}), Shows(kNothing)) << "outside the cone, and below the second mark's box";
  EXPECT_THAT(At({-4, 0, 6}), Shows(kBlue));
  EXPECT_THAT(At({4, 0, 6}), Shows(kBlue));
  EXPECT_THAT(At({0, 0, 6}), Shows(kNothing)) << "between two strips";
}

TEST_F(Drawing, SeeThroughThingsBlendFarToNearBehindSolidsAndUnderTheOverlay) {
  Make("{at: [0, 0, -10], Camera: {background: '#000'}}");
  Make("{at: [0, 0, -1], SpriteRenderer: {color: '#ff000080', size: [12, 2]}}");
  PutSquare("#00ff0080", "at: [0, 0, 1]");
  PutSquare("#00f", "at: [4, 0, -2]");
  Draw();
  // The green is farther away and comes first: half over black gives (0, 128, 0), and half red
  // over that gives (128, 64, 0). In the order of making, red first, it would be (64, 128, 0).
  EXPECT_THAT(At({0, 0, 0}), Shows(Pixel{128, 64, 0}));
  // The solid stands nearer than the sprite, which is wide enough to reach this point, and must
  // hide it.
  EXPECT_THAT(At({4, 0, -2}), Shows(kBlue));

  NewObject("Veil")->Add<BlueVeil>();
  Draw();
  // The veil mixes half of what is there with half blue: (128, 64, 0) becomes (64, 32, 128).
  EXPECT_THAT(At({0, 0, 0}), Shows(Pixel{64, 32, 128}));
}

TEST_F(Drawing, CamerasKeepToTheirLayersDistancesAndViewports) {
  // Sees layers 0 and 2, the latter only up to a distance of 5. The green square on layer 2 is 10
  // away, so it must be missing.
  Make("{at: [0, 0, -10], Camera: {background: '#000', layers: [0, 2], layerDistances: [0, 0, 5]}}");
  Make(
      "{at: [-4, 0, -10], Camera: {order: 1, layers: 1, viewport: [0, 0.75, 0.25, 0.25], orthographic: true,"
      " halfHeight: 2, background: '#00f'}}");
  PutSquare("#f00", "at: [0, 0, 0]");
  PutSquare("#0f0", "at: [-4, 0, 0], layer: 1");
  PutSquare("#0f0", "at: [4, 0, 0], layer: 2");
  Draw();
  EXPECT_THAT(At({0, 0, 0}), Shows(kRed));
  EXPECT_THAT(At({-4, 0, 0}), Shows(kNothing));
  EXPECT_THAT(At({4, 0, 0}), Shows(kNothing));
  // The second camera fills the left quarter of the width and the top quarter of the height, 80 by
  // 45 pixels. Its square is in the middle, at (40, 22), and its blue background shows in the
  // corner.
  EXPECT_THAT(shot.At(40, 22), Shows(kGreen));
  EXPECT_THAT(shot.At(5, 5), Shows(kBlue));
}

TEST_F(Drawing, ASharedMaterialChangesAllItsUsersAndAnOwnOneOnlyItsOwner) {
  Make("{at: [0, 0, -10], Camera: {background: '#000'}}");
  const Ref<MeshRenderer> first = PutSquare("#f00", "at: [-4, 0, 0]")->Get<MeshRenderer>();
  PutSquare("#f00", "at: [0, 0, 0]");
  // The square takes a material of its own before the shared one is changed, so the change to
  // green two lines on must pass it by.
  PutSquare("#f00", "at: [4, 0, 0]")->Get<MeshRenderer>()->OwnMaterial()->color = {0, 0, 1};
  // The squares were all described with the same red material and therefore share it. Changing it
  // through the first also turns the second green.
  first->material->color = {0, 1, 0};
  Draw();
  EXPECT_THAT(At({0, 0, 0}), Shows(kGreen));
  EXPECT_THAT(At({4, 0, 0}), Shows(kBlue));
}

TEST_F(Drawing, PicturesStandUprightAndFollowTheirPixels) {
  Make("{at: [0, 0, -10], Camera: {background: '#000'}}");
  Make(
      R"({at: [-4, 0, 0], SpriteRenderer: {size: 4, sprite: {svg: '<svg viewBox="0 0 8 8"><rect width="4" height="4" fill="#f00"/></svg>'}}})");
  const std::shared_ptr<Texture> film = std::make_shared<Texture>(Bitmap(2, 2, kGreen));
  PutSquare("#fff", "at: [4, 0, 0]")->Get<MeshRenderer>()->OwnMaterial()->texture = film;
  Draw();
  // The sprite is 4 wide around x = -4, and the red part is the upper left quarter of its drawing.
  // It must show at (-5, 1) and not below, at (-5, -1), or the picture would be upside down.
  EXPECT_THAT(At({-5, 1, 0}), Shows(kRed));
  EXPECT_THAT(At({-5, -1, 0}), Shows(kNothing));
  EXPECT_THAT(At({4, 0, 0}), Shows(kGreen));

  // The same texture gets new pixels of another size, 3 by 5 instead of 2 by 2, and the material
  // that uses it is not touched.
  film->SetPixels(Bitmap(3, 5, kBlue));
  Draw();
  EXPECT_THAT(At({4, 0, 0}), Shows(kBlue));
}

TEST_F(Drawing, ACameraWithATargetTakesOnePictureForEachEnabling) {
  const Ref<Camera> camera =
      Make("{at: [0, 0, -10], Camera: {target: {size: 16}, orthographic: true, halfHeight: 2}}")
          ->Get<Camera>();
  const Ref<Object> square = PutSquare("#f00", "at: [1, 1, 0]");
  Draw();
  square->SetPosition({-1, 1, 0});
  Draw();
  // A camera that draws into a target does not count as the main one, so At cannot be used in this
  // test.
  EXPECT_FALSE(Camera::Main());
  // Four units fill 16 pixels, so one unit is 4 pixels: the square at (1, 1) has its middle at
  // column 8 + 4 and row 8 - 4. It still shows there because the second Draw, after the move, took
  // no new picture.
  EXPECT_THAT(camera->target->Pixels().At(12, 4), Shows(kRed));

  for (int enabling = 0; enabling < 3; ++enabling) {
    // Off and on again with no frame between them must still count as a new enabling.
    camera->SetEnabled(false);
    camera->SetEnabled(true);
    Draw();
  }
  EXPECT_THAT(camera->target->Pixels().At(4, 4), Shows(kRed));
  EXPECT_FALSE(camera->target->IsLive()) << "a picture taken now and then keeps its smaller copies";
}

TEST_F(Drawing, APictureTakenAQuarterAtATimeMeetsWithoutASeam) {
  // One unit to a pixel, and an odd size that splits into quarters of two sizes: a square whose edges lie on
  // pixel edges, across both splits, must come out whole and sharp.
  const Ref<Camera> camera = Make(
                                 "{at: [0, 0, -10], Camera: {target: {size: 15}, orthographic: true, "
                                 "halfHeight: 7.5, background: '#000'}}")
                                 ->Get<Camera>();
  Make(
      "{at: [0.5, 0.5, 0], MeshRenderer: {mesh: {panel: [6, 6], facing: -z}, material: {color: '#f00', glow: "
      "1}}}");
  Draw();
  const Bitmap& picture = camera->target->Pixels();
  ASSERT_EQ(picture.width, 15);
  // The bounds start crossed over, beyond the picture on either side, so the first red pixel sets
  // both.
  glm::ivec2 low(15), high(-1);
  int red = 0, between = 0;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 15; ++x) {
      const Pixel pixel = picture.At(x, y);
      if (pixel.r == 255 && pixel.g == 0) {
        ++red;
        low = glm::min(low, glm::ivec2(x, y));
        high = glm::max(high, glm::ivec2(x, y));
      } else if (pixel.r != 0) {
        ++between;
      }
    }
  }
  // The panel reaches from -2.5 to 3.5 along both axes and covers 6 by 6 whole pixels. With 36 red
  // ones inside bounds 5 apart, none can be missing and none can stray.
  EXPECT_EQ(red, 36);
  EXPECT_EQ(between, 0);
  EXPECT_EQ(high - low, glm::ivec2(5));
}

TEST_F(Drawing, ALargePictureLeftUnshownIsDrawnAnewAtTheSizeNextWanted) {
  Make("{at: [0, 0, -10], Camera: {background: '#000'}}");
  Poster& poster = *NewObject("Poster")->Add<Poster>();
  poster.picture =
      Texture::FromSvg("<svg width='500' height='500'><rect width='500' height='500' fill='#f00'/></svg>");
  // Twice the drawing's own 500 pixels makes the wanted size 1000.
  poster.picture->WantScale(2);
  Draw();
  const uint32_t drawn = poster.picture->Version();
  // As long as the picture is shown, the passing of frames alone must not have it drawn again.
  for (int frame = 0; frame < 40; ++frame) Draw();
  EXPECT_EQ(poster.picture->Version(), drawn) << "still shown";
  EXPECT_EQ(poster.picture->WantedSize(), Vec2(1000));

  poster.shown = false;
  // After this many frames unshown, the picture falls back to a wanted size of 500 and has a new
  // version, so the large pixels are not held for nothing.
  for (int frame = 0; frame < 40; ++frame) Draw();
  EXPECT_NE(poster.picture->Version(), drawn);
  EXPECT_EQ(poster.picture->WantedSize(), Vec2(500));
  poster.shown = true;
  Draw();
  EXPECT_THAT(shot.At(160, 90), Shows(kRed));
}

TEST_F(Drawing, APortraitShowsWhatItsTemplateShowsOnAClearGround) {
  AddFile("Things/Ball.yaml", R"(
children:
  - {at: [40, 3, 0], MeshRenderer: {mesh: {ball: 2, color: "#f00", finish: glow}}}
  - {active: false, MeshRenderer: {mesh: {box: [99, 99, 99]}}}
)");
  Make("{at: [0, 0, -10], Camera: {background: '#00f'}}");
  Make("{SpriteRenderer: {size: 8, sprite: {of: Things/Ball, size: 64}}}");
  Draw();
  // The ball stands 40 units off in its template, yet the portrait centres on it and fills most of
  // the sprite, which reaches 4 from its middle. Had the inactive box of 99 counted in the
  // framing, the ball would be far too small to reach 3.2.
  for (const Vec3& inside : {kUp, -kUp, kRight, -kRight}) EXPECT_THAT(At(inside * 3.2f), Shows(kRed));
  // This corner lies inside the sprite but outside the round ball, so the camera's blue must show
  // through.
  EXPECT_THAT(At({3.6f, 3.6f, 0}), Shows(kBlue));
}

TEST_F(Drawing, FogMeetsTheSkyAtTheHorizon) {
  Make(
      "{at: [0, 3, 0], Camera: {}, Sky: {horizon: '#0f0', zenith: '#00f', clouds: '#fff0', fogStart: 20, "
      "fogEnd: 100}}");
  Make("{MeshRenderer: {mesh: {panel: [400, 400], facing: y}, material: {color: '#f00', glow: 1}}}");
  Draw();
  // 12 metres away is nearer than the start of the fog at 20, so the ground keeps its own red. At
  // 150, past the end at 100, it has wholly become the horizon's colour.
  EXPECT_THAT(At({0, 0, 12}), Shows(kRed));
  EXPECT_THAT(At({0, 0, 150}), Shows(kGreen));
  // At the height of the eye the view runs straight to the horizon, where ground and sky must meet
  // in one colour.
  EXPECT_THAT(At({0, 3, 500}), Shows(kGreen));
  EXPECT_GT(shot.At(160, 0).b, 200);
}

TEST_F(Drawing, TheSkyShowsDownToATiltedHorizonAndItsColourUnderIt) {
  Make(
      "{at: [0, 3, 0], turn: [0, 0, 20], Camera: {}, Sky: {horizon: '#0f0', zenith: '#00f', clouds: "
      "'#fff0'}}");
  Draw();
  // The points go through the tilted camera, so they follow the horizon across the picture. At 100
  // metres, a height of 6 is a little above the eye at 3, and -9 is below it, where there is no
  // ground and the horizon's colour has to go on.
  for (const float side : {-40.f, 40.f}) {
    EXPECT_GT(At({side, 6, 100}).b, 15) << side << ": a little over the horizon";
    EXPECT_THAT(At({side, -9, 100}), Shows(kGreen)) << side;
  }
}

/// What the window of an offscreen context holds.
Bitmap ReadWindow(glm::ivec2 size) {
  Bitmap bitmap(size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // OpenGL hands over the bottom row first, so row 0 of this bitmap is the bottom of the window,
  // unlike in a screenshot.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

// Counts the pixels whose three differences add up to more than 6, which lets rounding pass. Both
// bitmaps must be of the same size, since the loop goes by the first.
int PixelsApart(const Bitmap& a, const Bitmap& b) {
  int apart = 0;
  for (size_t pixel = 0; pixel < a.pixels.size(); ++pixel) {
    const Pixel x = a.pixels[pixel], y = b.pixels[pixel];
    apart += std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b) > 6;
  }
  return apart;
}

TEST_F(Drawing, PicturesOnTheScreenStaySharpAtTheirOwnSizeAndSmoothShownSmaller) {
  const glm::ivec2 size = TheScreen().Size();
  const std::unique_ptr<Window> window = Window::Offscreen(size);
  gl::Device device(Quality::Low);
  constexpr int kSide = 32;
  Bitmap checks(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) checks.At(x, y) = (x + y) % 2 ? Pixel{255, 255, 255, 255} : kNothing;
  }
  const DrawList::Style style{.texture = std::make_shared<Texture>(std::move(checks))};
  DrawList list;
  list.AddBox(style, {10, 10}, {10 + kSide, 10 + kSide}, kWhite);
  // 10 pixels for 32 texels: single checks can no longer be told apart and have to blend into
  // grey.
  list.AddBox(style, {60, 10}, {70, 20}, kWhite);
  // A little smaller than its own size, once in a batch with a picture shown much smaller and once alone.
  list.StartBatch();
  list.AddBox(style, {100, 10}, {126, 36}, kWhite);
  // This tiny box is there only to share a batch with the one before it. The box in the next batch
  // is drawn at the same size on its own, and the two must come out alike.
  list.AddBox(style, {300, 170}, {303, 173}, kWhite);
  list.StartBatch();
  list.AddBox(style, {150, 10}, {176, 36}, kWhite);
  device.Show({}, list, size, false);
  const Bitmap shown = ReadWindow(size);

  int blurred = 0, unlike = 0, grey = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Window rows count upwards and bitmap rows downwards, so window row y shows bitmap row 31 -
      // y.
      const bool white = (x + kSide - 1 - y) % 2;  // the bitmap's top row is drawn at the top
      blurred +=
          !testing::Value(shown.At(10 + x, 10 + y), Shows(white ? Pixel{255, 255, 255, 255} : kNothing));
    }
  }
  for (int y = 0; y < 10; ++y) {
    // Black and white in equal parts average to about 128. All 100 pixels have to come within 30
    // of it.
    for (int x = 0; x < 10; ++x) grey += std::abs(shown.At(60 + x, 10 + y).g - 128) < 30;
  }
  for (int y = 0; y < 26; ++y) {
    for (int x = 0; x < 26; ++x) {
      // The two boxes lie exactly 50 pixels apart, so their pixels fall on the same places of the
      // picture and can be compared one by one.
      const Pixel a = shown.At(100 + x, 10 + y), b = shown.At(150 + x, 10 + y);
      unlike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 3;
    }
  }
  EXPECT_EQ(blurred, 0) << "at its own size, each texel on a pixel";
  EXPECT_EQ(grey, 100) << "shown at a third of its size, the checks are grey";
  EXPECT_EQ(unlike, 0) << "a little smaller, alike whichever way it is sampled";
}

TEST_F(Drawing, EdgesAreSmoothedAndAllElseIsShownAsDrawn) {
  const glm::ivec2 size = TheScreen().Size();
  const std::unique_ptr<Window> window = Window::Offscreen(size);
  PutYard();
  const std::vector<ViewPlan> views = PlanMainView();
  // Both devices draw the same plan, and the low quality one leaves edges as they are, so what
  // differs is the other one's smoothing.
  gl::Device sharp(Quality::Low);
  sharp.Show(views, {}, size);
  const Bitmap drawn = ReadWindow(size);
  gl::Device smooth(Quality::Auto);
  smooth.Show(views, {}, size);
  const Bitmap shown = ReadWindow(size);

  const auto apart = [](Pixel a, Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  // On an edge where a pixel two or fewer away is of quite another colour.
  const auto onEdge = [&](int x, int y) {
    // Looks at the 5 by 5 pixels around the point in the unsmoothed picture, held inside its
    // borders.
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        const int nx = std::clamp(x + dx, 0, size.x - 1), ny = std::clamp(y + dy, 0, size.y - 1);
        if (apart(drawn.At(x, y), drawn.At(nx, ny)) > 30) return true;
      }
    }
    return false;
  };
  int smoothed = 0, elsewhere = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (apart(drawn.At(x, y), shown.At(x, y)) <= 6) continue;
      // A changed pixel far from any edge would mean that the smoothing also blurs plain surfaces,
      // so elsewhere has to stay at 0.
      onEdge(x, y) ? ++smoothed : ++elsewhere;
    }
  }
  EXPECT_GT(smoothed, 40) << "the box's outline and the horizon";
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(Drawing, AKeptPictureDrawnAgainWhereItChangedLooksAsIfDrawnWhole) {
  // Drawn into the window of an offscreen context, as large as the screen.
  const glm::ivec2 size = TheScreen().Size();
  const std::unique_ptr<Window> window = Window::Offscreen(size);
  gl::Device device(Quality::Auto);
  Make("{at: [0, 6, -14], turn: [18, 0, 0], Camera: {}}");
  Make("{turn: [50, 40, 0], Light: {}}");
  Make("{Sky: {}}");
  Make("{MeshRenderer: {mesh: {panel: [60, 60], facing: y, color: '#7cc850'}}}");
  const Ref<Object> mover = PutMover();
  const Ref<Object> other = Make("{at: [5, 1, 2], MeshRenderer: {mesh: {box: [1, 2, 1]}}}");
  // Builds a list with one box that stays and one of 60 by 30 that a test can move and recolour.
  const auto screen = [](Vec2 at, Color color) {
    DrawList list;
    list.AddBox({}, {20, 20}, {120, 60}, {1, 1, 1, 0.5f});
    list.AddBox({}, at, at + Vec2(60, 30), color);
    return list;
  };
  ShownFrame shown;
  const std::vector<ViewPlan> first = PlanMainView();
  device.Show(first, screen({200, 120}, kWhite), size, true);
  // Remember gets the same views and list that were just shown and kept. Compare then measures the
  // next frame against them, so the two must not drift apart.
  shown.Remember(first, screen({200, 120}, kWhite), size);

  mover->SetPosition({-4, 1.5f, 0});
  other->SetLocalScale(Vec3(1.2f));
  const std::vector<ViewPlan> second = PlanMainView();
  const DrawList changed = screen({210, 110}, {1, 0.5f, 0, 0.8f});
  ASSERT_EQ(shown.Compare(second, changed, size), ShownFrame::Change::Part);
  // One area for the box that was lifted and one for the box that grew.
  ASSERT_EQ(shown.PartAreas().size(), 2u);
  ASSERT_TRUE(device.DrawPartOverLastViews(shown.PartPlan(), shown.PartAreas(), false, changed,
                                           shown.ScreenAreas(), size));
  const Bitmap again = ReadWindow(size);
  // The same frame in full, on the same device and in the same window. That is why the partial one
  // is read back before this.
  device.Show(second, changed, size, false);
  const Bitmap whole = ReadWindow(size);
  EXPECT_EQ(PixelsApart(again, whole), 0);

  // The full frame above was shown without keeping it, so it is shown once more with keeping
  // before the list alone is drawn again.
  device.Show(second, changed, size, true);
  const DrawList moved = screen({230, 100}, {1, 0.5f, 0, 0.8f});
  // The area holds the box both where it was, from (210, 110) to (270, 140), and where it goes,
  // from (230, 100) to (290, 130). A smaller one would leave part of the old box standing.
  ASSERT_TRUE(device.DrawOverLastViews(moved, std::vector<ScreenArea>{{{200, 90}, {300, 160}}}, size));
  const Bitmap listAgain = ReadWindow(size);
  device.Show(second, moved, size, false);
  EXPECT_EQ(PixelsApart(listAgain, ReadWindow(size)), 0) << "the list drawn again over the kept picture";

  // Clouds that drift behind a see-through thing that stands against the sky and the ground.
  Make("{at: [0, 3, 12], MeshRenderer: {mesh: {box: [6, 10, 1]}, material: {color: '#ff000080'}}}");
  const std::vector<ViewPlan> glassy = PlanMainView();
  device.Show(glassy, moved, size, true);
  shown.Remember(glassy, moved, size);
  const Bitmap beforeDrift = ReadWindow(size);
  std::vector<ViewPlan> drifted = PlanMainView();
  // Only the clouds differ between the two plans, so the part to draw again comes from the sky
  // alone.
  drifted.front().cloudDrift += 0.01f;
  ASSERT_EQ(shown.Compare(drifted, moved, size), ShownFrame::Change::Part);
  ASSERT_TRUE(shown.SkyMoved());
  ASSERT_TRUE(device.DrawPartOverLastViews(shown.PartPlan(), shown.PartAreas(), true, moved,
                                           shown.ScreenAreas(), size));
  const Bitmap skyAgain = ReadWindow(size);
  device.Show(drifted, moved, size, false);
  EXPECT_EQ(PixelsApart(skyAgain, ReadWindow(size)), 0) << "the sky drawn again, and what stands before it";
  // Without this, the test would also pass if the clouds had not visibly moved.
  EXPECT_GT(PixelsApart(skyAgain, beforeDrift), 100) << "the clouds moved";
}

TEST_F(Drawing, TheListLaidOverTheViewsAndDrawnAgainWhereItChangedLooksAsIfDrawnOverThem) {
  const glm::ivec2 size = TheScreen().Size();
  const std::unique_ptr<Window> window = Window::Offscreen(size);
  gl::Device device(Quality::Auto);
  PutYard();
  Make("{Sky: {}}");
  const std::vector<ViewPlan> views = PlanMainView();
  Bitmap stripes(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x)
      stripes.At(x, y) = x % 2 ? Pixel{40, 90, 200, 255} : Pixel{255, 255, 255, 128};
  }
  const auto picture = std::make_shared<Texture>(stripes);
  // One change of the list at a time, compared with the step before. The text names a failure and
  // also picks out the step that repaints the picture.
  struct Step {
    const char* what;
    Vec2 at;
    Color color;
    bool added = false;
  };
  const Step steps[] = {
      {"first", {200, 120}, kWhite},
      {"a box moved", {230, 100}, kWhite},
      {"a box recoloured", {230, 100}, {1, 0.5f, 0, 0.6f}},
      {"a picture repainted", {230, 100}, {1, 0.5f, 0, 0.6f}},
      {"a box added", {230, 100}, {1, 0.5f, 0, 0.6f}, true},
      {"as at first", {200, 120}, kWhite},
  };
  for (const Step& step : steps) {
    if (std::string_view(step.what) == "a picture repainted") {
      stripes.At(3, 3) = Pixel{255, 0, 0, 255};
      // The list's boxes stay the same in this step, so the change can be noticed only through the
      // texture's new pixels.
      picture->SetPixels(stripes);
    }
    DrawList list;
    list.AddBox({}, {20, 20}, {120, 60}, {1, 1, 1, 0.5f});
    list.AddBox({.texture = picture}, {40, 150}, {104, 214}, kWhite);
    list.AddBox({}, step.at, step.at + Vec2(60, 30), step.color);
    if (step.added) list.AddBox({.additive = true}, {100, 40}, {160, 90}, {0.3f, 0.3f, 0.3f, 1});
    // Not kept, the list goes over the views as a layer of its own, which the device may reuse
    // from step to step. The kept drawing below serves as the measure.
    device.Show(views, list, size, false);
    const Bitmap laid = ReadWindow(size);
    // Kept, the picture is drawn with the list straight over the views.
    device.Show(views, list, size, true);
    EXPECT_EQ(PixelsApart(laid, ReadWindow(size)), 0) << step.what;
  }
}

TEST_F(Drawing, AFrameCopiedIntoTheWindowLaterShowsAsOneCopiedAtOnce) {
  const glm::ivec2 size = TheScreen().Size();
  const std::unique_ptr<Window> window = Window::Offscreen(size);
  PutYard();
  const Ref<Object> mover = PutMover();
  DrawList list;
  list.AddBox({}, {20, 20}, {120, 60}, {1, 1, 1, 0.5f});
  const std::vector<ViewPlan> first = PlanMainView();
  // The move comes between the two plans, so each holds another place for the box and both can be
  // shown in any order.
  mover->SetPosition({-1, 1, 1});
  const std::vector<ViewPlan> second = PlanMainView();

  gl::Device atOnce(Quality::Auto);
  atOnce.Show(second, list, size);
  const Bitmap wanted = ReadWindow(size);
  // Leaves the first frame in the window, so that the next device starts over a picture known to
  // differ from the one it draws.
  atOnce.Show(first, list, size);
  const Bitmap before = ReadWindow(size);
  ASSERT_GT(PixelsApart(wanted, before), 100);

  gl::Device later(Quality::Auto);
  // The last argument puts off the copy into the window until FinishFrame, or until the device
  // draws something else.
  later.Show(second, list, size, false, true);
  EXPECT_EQ(PixelsApart(before, ReadWindow(size)), 0) << "the window is left as it was";
  later.DrawAhead(first);  // as the next frame does, before it is shown
  // The shadow map drawn ahead for another plan must not have touched the frame that was waiting.
  later.FinishFrame();
  EXPECT_EQ(PixelsApart(wanted, ReadWindow(size)), 0);
  later.Show(first, list, size, false, true);
  // Whatever draws next copies it first.
  EXPECT_TRUE(later.DrawOverLastViews(list, {}, size));
  EXPECT_EQ(PixelsApart(before, ReadWindow(size)), 0);
}

TEST_F(Drawing, AShadowMapDrawnAheadOfItsFrameShowsAsOneDrawnWithIt) {
  const glm::ivec2 size = TheScreen().Size();
  const std::unique_ptr<Window> window = Window::Offscreen(size);
  gl::Device device(Quality::Auto);
  const Ref<Object> eye = PutYard();
  const Ref<Object> mover = PutMover();
  const auto moveOn = [&] {
    mover->SetPosition({-1, 1, 1});
    eye->SetPosition({2, 6, -8});  // far enough that the map is placed anew
  };
  const auto moveBack = [&] {
    mover->SetPosition({-4, 1, 0});
    eye->SetPosition({0, 6, -14});
  };
  // Gives the device a shadow map to start from. The second round begins with the same frame, so
  // the two rounds differ only in the call to DrawAhead.
  device.Show(PlanMainView(), {}, size);
  moveOn();
  const std::vector<ViewPlan> views = PlanMainView();
  device.Show(views, {}, size);
  const Bitmap withIt = ReadWindow(size);

  moveBack();
  device.Show(PlanMainView(), {}, size);
  moveOn();
  const std::vector<ViewPlan> again = PlanMainView();
  device.DrawAhead(again);
  device.Show(again, {}, size);
  EXPECT_EQ(PixelsApart(withIt, ReadWindow(size)), 0);

  moveBack();
  device.Show(PlanMainView(), {}, size);
  // Shows that the two scenes really look different, so that a device which ignored the move could
  // not have passed above.
  EXPECT_GT(PixelsApart(withIt, ReadWindow(size)), 100) << "what moved, and its shadow";
}

TEST_F(Drawing, ShadowsKeptFromFrameToFrameAreThoseOfAMapDrawnAfresh) {
  const glm::ivec2 size = TheScreen().Size();
  const std::unique_ptr<Window> window = Window::Offscreen(size);
  // This device lives through all the steps and may reuse its shadow map, while each step compares
  // it with a new device that has nothing to reuse.
  gl::Device kept(Quality::Auto);
  const Ref<Object> eye = PutYard();
  const Ref<Object> mover = PutMover();
  const Ref<Object> goer = Make("{at: [1, 1, 5], MeshRenderer: {mesh: {box: [1, 3, 1]}}}");
  const Ref<Object> walker = Make("{at: [-6, 1, 6], MeshRenderer: {mesh: {box: [1, 2, 1]}}}");
  // Each step changes the scene before a frame, while one walks on all the time: what moves, stops, starts
  // again, goes and comes, and an eye that turns away from a shadow and back.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"the first", [] {}},
      {"all but one still", [] {}},
      {"one moves",
       [&] {
         mover->SetPosition({-3, 1, 0.5f});
       }},
      {"it moves on",
       [&] {
         mover->SetPosition({-2, 1, 1});
       }},
      {"it stops", [] {}},
      {"it stays", [] {}},
      {"it moves onto another's shadow",
       [&] {
         mover->SetPosition({2, 1, 2});
       }},
      {"one goes", [&] { goer->SetActive(false); }},
      {"it comes back", [&] { goer->SetActive(true); }},
      {"the eye turns away",
       [&] {
         eye->SetRotation(FromAngles({18, -70, 0}));
       }},
      {"the eye turns back",
       [&] {
         eye->SetRotation(FromAngles({18, 0, 0}));
       }},
      {"the map moves on",
       [&] {
         eye->SetPosition({6, 6, -8});
       }},
  };
  for (const auto& [name, change] : steps) {
    change();
    // Moves in each step, so even when all else rests there is a shadow to clear and one to draw.
    walker->SetPosition(walker->Position() + Vec3(0.4f, 0, 0));
    const std::vector<ViewPlan> views = PlanMainView();
    kept.Show(views, {}, size);
    // Has to be read before the fresh device draws, as both use the same window.
    const Bitmap shown = ReadWindow(size);
    gl::Device fresh(Quality::Auto);
    fresh.Show(views, {}, size);
    EXPECT_EQ(PixelsApart(shown, ReadWindow(size)), 0) << name;
  }
}

TEST_F(Drawing, ALongMeshIsDrawnOnlyWhereItCanShowAndLooksAsIfDrawnWhole) {
  const glm::ivec2 size = TheScreen().Size();
  const std::unique_ptr<Window> window = Window::Offscreen(size);
  Make("{at: [0, 6, -14], turn: [18, 0, 0], Camera: {}}");
  Make("{turn: [50, 40, 0], Light: {}}");
  Make("{MeshRenderer: {mesh: {panel: [400, 400], facing: y, color: '#7cc850'}}}");
  const Ref<MeshRenderer> fence =
      Make(
          "{at: [3, 0, 0], MeshRenderer: {mesh: {ribbon: [[0, -150], [0, 150]], width: 0.3, height: 1.5, "
          "dash: [0.3, 0.6], color: '#c33'}}}")
          ->Get<MeshRenderer>();
  const Ref<Object> mover = Make("{at: [1, 1, 2], MeshRenderer: {mesh: {box: [1, 2, 1]}}}");
  const size_t segments = fence->mesh->segments.size();
  ASSERT_GT(segments, 2u);
  // Counts the draws that use the fence's mesh. A mesh with segments can be drawn in several
  // pieces, so a count below the number of segments shows that some were left out.
  const auto ofFence = [&](const std::vector<MeshDraw>& draws) {
    return std::ranges::count_if(draws, [&](const MeshDraw& draw) { return draw.mesh == fence->mesh; });
  };
  const std::vector<ViewPlan> views = PlanMainView();
  EXPECT_GT(ofFence(views[0].solids), 0);
  EXPECT_LT(ofFence(views[0].solids), segments) << "what lies behind the eye is left out";
  EXPECT_GT(ofFence(views[0].shadow->casters), 0);
  EXPECT_LT(ofFence(views[0].shadow->casters), ofFence(views[0].solids))
      << "and what casts beyond the shadows";

  Bitmap cut;
  {
    gl::Device device(Quality::Auto);
    // The first frame fills the shadow map with the box at its old place, so that the second has
    // to mend it in part.
    device.Show(PlanMainView(), {}, size);
    mover->SetPosition({1.5f, 1, 3});  // the shadow map is drawn again about it, with the fence's parts there
    device.Show(PlanMainView(), {}, size);
    cut = ReadWindow(size);
  }
  // A copy is changed and not the mesh itself, which the plans above still refer to. Commit leaves
  // the copy without segments, so the fence is drawn in one piece, and the picture must not
  // differ.
  fence->mesh = std::make_shared<Mesh>(*fence->mesh);
  fence->mesh->Commit();  // the same triangles, without segments
  ASSERT_TRUE(fence->mesh->segments.empty());
  gl::Device device(Quality::Auto);
  device.Show(PlanMainView(), {}, size);
  EXPECT_EQ(PixelsApart(cut, ReadWindow(size)), 0);
}

}  // namespace
}  // namespace engine
