/*
 * Drives a frame pacer with made-up clock times, and a record of the last shown frame with small
 * scenes, and checks what each decides. The pacer is told of swaps and skipped frames, then asked
 * when the next frame may start or whether a picture is due, so no test sleeps. The frame tests
 * follow one cycle: Remember what is shown, change the plan or the list, then Compare, which
 * answers None, Screen, Part or All. Areas are read after the Compare that found them. Differences
 * count from what was last remembered, not from the last Compare, so a test that wants a new
 * starting point calls Remember again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame_pacer.h"
#include "engine/render/shown_frame.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;
using Change = ShownFrame::Change;

/// Swaps `count` frames `apart`, and tells how long the frame after them is held.
Clock::duration HeldAfter(FramePacer& pacer, Clock::duration apart, int count) {
  // Time starts at the clock's epoch and moves on before each swap, so 9 swaps 3 ms apart end at
  // 27 ms. The next frame is asked for at the very moment of the last swap, which makes the
  // difference the whole hold.
  Clock::time_point at{};
  for (int frame = 0; frame < count; ++frame) pacer.Swapped(at += apart);
  return pacer.NextFrame(at) - at;
}

TEST(FramePacer, HoldsFramesToTheRefreshOnlyWhereSwapsAreSeenNotToWait) {
  struct Case {
    const char* what;
    int rate;
    Clock::duration apart;
    int swaps;
    bool caps;
  };
  // The 7 and 9 quick swaps bracket the count at which the pacer makes up its mind: 7 must not cap
  // yet, 9 must.
  for (const Case& c : {
           Case{"swaps that wait for a 60 Hz display", 60, 16667us, 40, false},
           Case{"quick swaps, too few to judge", 60, 3ms, 7, false},
           Case{"quick swaps", 60, 3ms, 9, true},
           Case{"swaps slower than the display", 60, 40ms, 40, false},
           Case{"quick swaps on a 144 Hz display", 144, 2ms, 20, true},
           Case{"a display that does not say its rate", 0, 5ms, 20, true},
       }) {
    FramePacer pacer(c.rate);
    const Clock::duration held = HeldAfter(pacer, c.apart, c.swaps);
    EXPECT_EQ(pacer.IsCapping(), c.caps) << c.what;
    // Comparing each condition with the expected flag checks both ways at once. A capped frame is
    // held for exactly one period, any other for less than 5 ms, and a hold in between fails.
    EXPECT_EQ(held == pacer.Period(), c.caps) << c.what;
    EXPECT_EQ(held < 5ms, !c.caps) << c.what;
  }
  EXPECT_NEAR(std::chrono::duration<double>(FramePacer(0).Period()).count(), 1.0 / 60, 1e-6);
}

TEST(FramePacer, OneEarlySwapAmongWaitingOnesIsNotTakenForNoWaiting) {
  FramePacer pacer(60);
  Clock::time_point at{};
  // Frames 0, 5, 10 and so on come after 1 ms, the four after each of them after a full refresh.
  // That makes 8 early swaps in 40, never two in a row.
  for (int frame = 0; frame < 40; ++frame) pacer.Swapped(at += frame % 5 == 0 ? 1ms : 16667us);
  EXPECT_FALSE(pacer.IsCapping());
}

TEST(FramePacer, AFrameThatShowedNothingNewWaitsOutTheRefreshAndBreaksTheCount) {
  FramePacer pacer(60);
  const Clock::time_point at{};
  pacer.Skipped();
  // No swap has been reported yet, so the full period of waiting comes from the skip alone.
  EXPECT_EQ(pacer.NextFrame(at) - at, pacer.Period());
  // Quick swaps with skipped frames between them tell nothing of the swap.
  Clock::time_point now{};
  // Twenty swaps 3 ms apart would be more than enough to start capping if they followed each other
  // directly. The skip after each one has to start the count afresh.
  for (int frame = 0; frame < 20; ++frame) {
    pacer.Swapped(now += 3ms);
    pacer.Skipped();
  }
  EXPECT_FALSE(pacer.IsCapping());
  // The wait for a skipped frame ends with the next swap: the last event is now a swap and the
  // pacer isn't capping, so the hold is short again.
  pacer.Swapped(now += 3ms);
  EXPECT_LT(pacer.NextFrame(now) - now, 5ms);
}

TEST(FramePacer, AScreenThatAsksForFewerPicturesTakesEverySoManyRefreshesEvenly) {
  struct Case {
    const char* what;
    int display;
    float rate;
    int every;  // refreshes from one picture to the next
  };
  // The spacing is the display's rate over the asked rate, to the nearest whole refresh: 144 / 20
  // is 7.2, so every 7th. It never falls below 1, even when 90 are asked of 60 or no rate is
  // given.
  for (const Case& c : {
           Case{"20 a second on 60 Hz", 60, 20, 3},
           Case{"30 a second on 60 Hz", 60, 30, 2},
           Case{"20 a second on 144 Hz", 144, 20, 7},
           Case{"more than the display shows", 60, 90, 1},
           Case{"no rate asked for", 60, 0, 1},
       }) {
    const FramePacer pacer(c.display);
    // Refreshes that come a little early or late, as a loaded machine wakes the game.
    const Clock::duration jitter[] = {1ms, -1500us, 0ms, 2ms, -2ms};
    Clock::time_point shown{};
    std::vector<int> gaps;
    for (int refresh = 1, last = 0; refresh <= 60; ++refresh) {
      // The jitter makes true gaps differ from the ideal. At 60 Hz and 20 a second, refresh 3
      // comes at 52 ms and refresh 6 at 98.5 ms. Those 46.5 ms must count as due though they fall
      // short of 50, while refresh 5, 32.3 ms after, must not.
      const Clock::time_point now = Clock::time_point{} + pacer.Period() * refresh + jitter[refresh % 5];
      if (!pacer.Due(shown, now, c.rate)) continue;
      // The exchange hands back the refresh of the picture before and stores this one, so the
      // first gap counts from refresh 0, the epoch at which shown starts.
      gaps.push_back(refresh - std::exchange(last, refresh));
      shown = now;
    }
    EXPECT_EQ(std::ranges::count(gaps, c.every), std::ssize(gaps)) << c.what;
  }
}

/// A view of a unit cube 10 m ahead, in a picture 200 points high, with a list over it.
class Shown : public testing::Test {
 protected:
  // The order matters: Place reads the mesh's bounds and writes to the first solid, so the mesh is
  // filled and committed and the solid added before it is called.
  Shown() {
    cube->positions = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    cube->indices = {0, 1, 2, 0, 2, 3};
    cube->Commit();
    plan.view.size = {200, 200};
    plan.view.lens.fieldOfView = 90;  // 100 points a radian in the middle
    plan.background = kBlack;
    plan.solids.push_back({cube, 0, &material, {}, {}, 0});
    Place(glm::translate(Mat4(1), {0, 0, 10}));
    screen.AddBox({}, {10, 10}, {50, 30}, kWhite);
  }

  Change Compare(float smallestMove = ShownFrame::kSmallestMove) {
    return shown.Compare(std::span(&plan, 1), screen, {200, 200}, smallestMove);
  }
  void Remember() { shown.Remember({plan}, screen, {200, 200}); }
  // Matrix and extent are set together, as the extent is worked out from the matrix and would
  // otherwise still tell of the old place.
  void Place(const Mat4& toWorld) {
    plan.solids[0].toWorld = toWorld;
    plan.solids[0].extent = Extent::Around(cube->boundsMin, cube->boundsMax, toWorld);
  }
  /// Moves the cube sideways by a share of a point on the screen: 10 m away, a point is 0.1 m.
  void MoveCube(float points) { Place(glm::translate(plan.solids[0].toWorld, {points * 0.1f, 0, 0})); }

  std::shared_ptr<Mesh> cube = std::make_shared<Mesh>();
  Material material;
  ViewPlan plan;
  DrawList screen;
  ShownFrame shown;
};

TEST_F(Shown, NothingIsLikeAFrameThatWasNeverShown) {
  EXPECT_EQ(Compare(), Change::All);
  Remember();
  EXPECT_EQ(Compare(), Change::None);
  shown.Forget();
  EXPECT_EQ(Compare(), Change::All);
}

TEST_F(Shown, SlightMovesPassUntilTheyAddUpToWhatShows) {
  Remember();
  MoveCube(0.2f);
  EXPECT_EQ(Compare(), Change::None);
  MoveCube(0.2f);
  EXPECT_EQ(Compare(), Change::None);
  MoveCube(0.2f);  // 0.6 from what is shown, though 0.2 from the last frame
  ASSERT_EQ(Compare(), Change::Part);
  // The cube, 10 points wide about the middle, is drawn again with a margin for the smoothing.
  EXPECT_LT(shown.PartArea().min.x, 95);
  EXPECT_GT(shown.PartArea().max.x, 105);
  EXPECT_GT(shown.PartArea().min.x, 85);
  EXPECT_LT(shown.PartArea().max.x, 115);
  // Once the part is drawn again, the part's plan is what is remembered, and the moved cube then
  // compares as unchanged.
  shown.Remember({shown.PartPlan()}, screen, {200, 200});
  EXPECT_EQ(Compare(), Change::None);

  // Turning the eye shifts the whole picture, so once it shows the answer is All and not Part. At
  // 100 points a radian, 0.004 radians is 0.4 points and passes, 0.008 is 0.8 and doesn't. Both
  // angles count from the remembered view, as each replaces the rotation.
  plan.view.rotation = FromAngles({0, glm::degrees(0.004f), 0});  // 0.4 points
  EXPECT_EQ(Compare(), Change::None);
  plan.view.rotation = FromAngles({0, glm::degrees(0.008f), 0});
  EXPECT_EQ(Compare(), Change::All);
}

TEST_F(Shown, BehindAMenuMovesAddUpToAWholePointBeforeTheyShow) {
  constexpr float kAmbient = ShownFrame::kSmallestAmbientMove;
  Remember();
  MoveCube(0.7f);
  // Two comparisons of the same state with different limits: the first leaves the remembered frame
  // as it was, so the second still sees the full 0.7 points.
  EXPECT_EQ(Compare(kAmbient), Change::None);
  EXPECT_EQ(Compare(), Change::Part) << "seen at once where the player follows what moves";
  MoveCube(0.4f);
  EXPECT_EQ(Compare(kAmbient), Change::Part);
  shown.Remember({shown.PartPlan()}, screen, {200, 200});

  plan.view.rotation = FromAngles({0, glm::degrees(0.008f), 0});  // 0.8 points
  EXPECT_EQ(Compare(kAmbient), Change::None);
  plan.view.rotation = FromAngles({0, glm::degrees(0.011f), 0});
  EXPECT_EQ(Compare(kAmbient), Change::All);

  Remember();
  const DrawList shownScreen = screen;
  screen = {};
  screen.AddBox({}, {10.8f, 10}, {50.8f, 30}, kWhite);
  EXPECT_EQ(Compare(kAmbient), Change::None);
  screen = {};
  screen.AddBox({}, {11.2f, 10}, {51.2f, 30}, kWhite);
  EXPECT_EQ(Compare(kAmbient), Change::Screen);
  screen = shownScreen;
}

TEST_F(Shown, AnyChangeOfLookIsSeen) {
  const std::shared_ptr<Texture> picture = std::make_shared<Texture>(Bitmap(2, 2, {255, 255, 255, 255}));
  material.texture = picture;
  Remember();
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a colour changed in place",
       [&] {
         // The plan holds a pointer to this material, and the pointer stays the same. Comparing
         // pointers alone would miss the change, so the look itself has to be remembered.
         material.color = {1, 0, 0, 1};
       }},
      {"a picture's pixels",
       [&] {
         picture->SetPixels(Bitmap(2, 2, {255, 0, 0, 255}));
       }},
      {"a sun", [&] { plan.sun.light = Vec3(0.5f); }},
      {"a sky", [&] { plan.atmosphere.fogEnd = 100; }},
      {"another mesh", [&] { plan.solids[0].mesh = std::make_shared<Mesh>(*cube); }},
      {"one more thing", [&] { plan.solids.push_back(plan.solids[0]); }},
      {"a thing from behind the eye",
       [&] {
         Place(glm::translate(Mat4(1), {0, 0, -10}));
       }},
  };
  // Each change starts from a frame that compares as None. The copies put back the plan and the
  // material but not the picture's pixels, so Remember has to take those in before the next
  // change.
  for (const auto& [what, change] : changes) {
    const ViewPlan shownPlan = plan;
    const Material shownMaterial = material;
    change();
    EXPECT_EQ(Compare(), Change::All) << what;
    plan = shownPlan;
    material = shownMaterial;
    Remember();
    ASSERT_EQ(Compare(), Change::None) << what;
  }
}

TEST_F(Shown, AChangedListOverTheViewsIsToldApart) {
  Remember();
  DrawList moved;
  moved.AddBox({}, {10.3f, 10}, {50.3f, 30}, kWhite);
  EXPECT_EQ(shown.Compare(std::span(&plan, 1), moved, {200, 200}), Change::None);
  DrawList recoloured;
  recoloured.AddBox({}, {10, 10}, {50, 30}, {1, 0, 0, 1});
  EXPECT_EQ(shown.Compare(std::span(&plan, 1), recoloured, {200, 200}), Change::Screen);
  // Only the list is remembered anew here, which is enough for None as the plan never changed. A
  // picture of another size then makes everything count as changed, though plan and list are the
  // same.
  shown.RememberScreen(recoloured);
  EXPECT_EQ(shown.Compare(std::span(&plan, 1), recoloured, {200, 200}), Change::None);
  EXPECT_EQ(shown.Compare(std::span(&plan, 1), recoloured, {300, 200}), Change::All);
}

TEST_F(Shown, AChangedListIsDrawnAgainOnlyWhereItChanged) {
  const auto texture = std::make_shared<Texture>(Bitmap(2, 2, {255, 255, 255, 255}));
  const auto list = [&](Vec2 left, Vec2 right, Color tint) {
    DrawList made;
    made.AddBox({}, left, left + Vec2(20, 10), kWhite);
    made.AddBox({texture}, right, right + Vec2(20, 10), tint);
    return made;
  };
  screen = list({10, 10}, {150, 150}, kWhite);
  Remember();
  const auto areas = [&](const DrawList& changed) {
    EXPECT_EQ(shown.Compare(std::span(&plan, 1), changed, {200, 200}), Change::Screen);
    return std::vector<ShownFrame::Area>(shown.ScreenAreas().begin(), shown.ScreenAreas().end());
  };
  // An area passes if it holds the whole expected box and reaches less than 3 points past it on
  // each side, which leaves room for a margin but not for a needlessly large area.
  const auto covers = [](const ShownFrame::Area& area, Vec2 min, Vec2 max) {
    return glm::all(glm::lessThanEqual(area.min, min)) && glm::all(glm::greaterThanEqual(area.max, max)) &&
           glm::all(glm::greaterThan(area.min, min - 3.f)) && glm::all(glm::lessThan(area.max, max + 3.f));
  };

  std::vector<ShownFrame::Area> found = areas(list({14, 10}, {150, 150}, kWhite));
  ASSERT_EQ(found.size(), 1u) << "the box that moved, where it was and is";
  // The box went from 10..30 to 14..34 across, so the area spans 10..34: the old place must be
  // cleared as well as the new one drawn.
  EXPECT_TRUE(covers(found[0], {10, 10}, {34, 20}));
  found = areas(list({14, 10}, {150, 150}, {1, 0, 0, 1}));
  ASSERT_EQ(found.size(), 2u) << "the box that moved, and the one that changed colour, apart";
  EXPECT_TRUE(covers(found[1], {150, 150}, {170, 160}));

  // The list itself is the remembered one; just the pixels behind its texture differ, so the box
  // that uses the texture is the one to draw again.
  texture->SetPixels(Bitmap(2, 2, {0, 0, 255, 255}));
  found = areas(screen);
  ASSERT_EQ(found.size(), 1u) << "the box whose picture changed";
  EXPECT_TRUE(covers(found[0], {150, 150}, {170, 160}));

  DrawList more = screen;
  more.AddBox({}, {80, 80}, {90, 90}, kWhite);
  found = areas(more);
  ASSERT_EQ(found.size(), 1u) << "another make-up";
  EXPECT_TRUE(covers(found[0], {0, 0}, {200, 200}));

  DrawList many;
  for (int box = 0; box < 6; ++box) many.AddBox({}, {box * 30.f, 0}, {box * 30.f + 10, 10}, kWhite);
  screen = many;
  Remember();
  DrawList moved;
  for (int box = 0; box < 6; ++box) moved.AddBox({}, {box * 30.f + 2, 0}, {box * 30.f + 12, 10}, kWhite);
  found = areas(moved);
  ASSERT_EQ(found.size(), 1u) << "more areas than are told apart";
  // Six boxes moved by 2 points are joined into one area from the first box's old left edge, 0, to
  // the last one's new right edge, 5 * 30 + 12 = 162. It is still far smaller than the picture.
  EXPECT_TRUE(covers(found[0], {0, 0}, {162, 10}));
}

TEST_F(Shown, ThingsThatMoveApartAreDrawnAgainApart) {
  plan.solids.push_back(plan.solids[0]);
  // Does for any solid what the fixture's Place does for the first, keeping the extent in step
  // with the matrix.
  const auto place = [&](size_t index, Vec3 at) {
    MeshDraw& draw = plan.solids[index];
    draw.toWorld = glm::translate(Mat4(1), at);
    draw.extent = Extent::Around(cube->boundsMin, cube->boundsMax, draw.toWorld);
  };
  place(0, {-6, 0, 10});  // 60 points left of the middle
  place(1, {6, 0, 10});
  Remember();
  place(0, {-6, 0.1f, 10});
  place(1, {6, 0.1f, 10});
  ASSERT_EQ(Compare(), Change::Part);
  ASSERT_EQ(shown.PartAreas().size(), 2u);
  for (const ShownFrame::Area& area : shown.PartAreas()) EXPECT_LT(area.max.x - area.min.x, 30);
  place(1, {-4.5f, 0, 10});
  Remember();
  place(0, {-6, 0.1f, 10});
  place(1, {-4.5f, 0.1f, 10});
  ASSERT_EQ(Compare(), Change::Part);
  EXPECT_EQ(shown.PartAreas().size(), 1u) << "where they meet";
}

TEST_F(Shown, ABendingMeshIsFollowedByItsVertices) {
  Remember();
  // Moves one corner sideways and commits the mesh, while the solid's matrix and extent stay as
  // they were, so the vertices are what gives the change away. Bends add up: 0.3 points pass, 0.6
  // show.
  const auto bend = [&](float points) {
    cube->positions[3].x += points * 0.1f;
    cube->Commit();
  };
  bend(0.1f);
  EXPECT_EQ(Compare(), Change::Part);  // not known to bend until now, so taken for any change
  Remember();
  bend(0.3f);
  EXPECT_EQ(Compare(), Change::None);
  bend(0.3f);
  EXPECT_EQ(Compare(), Change::Part);
}

TEST_F(Shown, AMovingShadowShowsThoughWhatCastsItDoesNot) {
  plan.sun.towards = Normalized(Vec3(0, 1, -1));  // behind the eye, so that shadows fall away from it
  MeshDraw& caster = plan.shadow.emplace().casters.emplace_back(plan.solids[0]);
  const auto place = [&](Vec3 at) {
    caster.toWorld = glm::translate(Mat4(1), at);
    caster.extent = Extent::Around(cube->boundsMin, cube->boundsMax, caster.toWorld);
  };
  // At 15 m up and 10 m ahead the caster lies about 150 points above the middle, where the picture
  // ends at 100. Its shadow falls down and away, and comes to eye level 25 m ahead, well in view.
  place({0, 15, 10});  // above the picture
  Remember();
  EXPECT_EQ(Compare(), Change::None);
  place({0.5f, 15, 10});
  ASSERT_EQ(Compare(), Change::Part);
  EXPECT_LT(shown.PartArea().min.y, 100) << "down to where the shadow falls";
}

}  // namespace
}  // namespace engine
