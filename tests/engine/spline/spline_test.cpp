/*
 * Builds splines from child points and checks how places along them are found and how the points
 * are edited. A fraction from 0 to 1 is a share of the path's length, and a distance is measured
 * in the same length; both lead to a position with its directions. Places on the path are given in
 * the spline's own space, whereas points are added in world space.
 */
#include "engine/spline/spline.h"

#include "support/world_test.h"

namespace engine {
namespace {

using test::IsNear;
using SplineTest = test::WorldTest;

TEST_F(SplineTest, FractionsAreSharesOfTheLengthHoweverThePointsAreSpaced) {
  const auto spline =
      Make<Spline>("{at: [5, 5, 5], Spline: {}, children: [{each: [[0, 0], [1, 0], [10, 0]]}]}");
  EXPECT_NEAR(spline->Length(), 10, 1e-3);
  const PathPoint middle = spline->AtFraction(0.5f);
  // The spline stands at (5, 5, 5), so this is in its own space. Half of the length is 5, although
  // the middle point is at 1.
  EXPECT_THAT(middle.position, IsNear(Vec3(5, 0, 0), 1e-3));
  EXPECT_THAT(middle.tangent, IsNear(kRight, 1e-3));
  EXPECT_THAT(middle.up, IsNear(kUp, 1e-3));
  // A distance past the end stops at the last point.
  EXPECT_THAT(spline->AtDistance(99).position, IsNear(Vec3(10, 0, 0), 1e-3));
}

TEST_F(SplineTest, AClosedSmoothPathRoundsItsPointsAndMeetsItself) {
  const auto spline =
      Make<Spline>("{Spline: {closed: true}, children: [{each: [[0, 10], [10, 0], [0, -10], [-10, 0]]}]}");
  // Straight lines between the points would measure 4 * 14.14 = 56.6, outside the tolerance around
  // 62.8, so the path must bulge like a circle.
  EXPECT_NEAR(spline->Length(), 2 * kPi * 10, 2);
  EXPECT_THAT(spline->AtFraction(0.25f).position, IsNear(Vec3(10, 0, 0), 0.01));
  EXPECT_THAT(spline->AtFraction(1).tangent, IsNear(spline->AtFraction(0).tangent, 0.01));
}

TEST_F(SplineTest, AMovePastTheEndClampsLoopsOrTurnsRound) {
  const auto spline = Make<Spline>("{Spline: {}, children: [{each: [[0, 0], [10, 0]]}]}");
  // A step of 3 on a length of 10 takes 0.9 to 1.2. That stops at 1, wraps to 0.2, or turns back
  // by the excess to 0.8 with the direction reversed.
  for (const auto& [ends, wantedFraction, wantedDirection] :
       {std::tuple{PathEnds::Clamp, 1.f, 1}, {PathEnds::Loop, 0.2f, 1}, {PathEnds::PingPong, 0.8f, -1}}) {
    float fraction = 0.9f;
    int direction = 1;
    spline->Move(fraction, direction, 3, ends);
    EXPECT_NEAR(fraction, wantedFraction, 1e-3);
    EXPECT_EQ(direction, wantedDirection);
  }
}

TEST_F(SplineTest, PointsAreAddedAndRemovedInOrder) {
  const auto spline = Make<Spline>("{at: [0, 2, 0], Spline: {}}");
  // A spline without points gives its own origin and doesn't fail.
  EXPECT_EQ(spline->AtFraction(0.5f).position, Vec3(0));
  spline->Append(std::vector<Vec3>{{1, 2, 0}, {9, 2, 0}});
  spline->InsertFirst({0, 2, 0});
  // The points are at 0, 1 and 9, so the new one goes halfway between the last two, at 5. Removing
  // index 3 then takes away the 9, which leaves a length of 5.
  EXPECT_THAT(spline->InsertAfter(1)->Position(), IsNear(Vec3(5, 2, 0), 1e-3));
  spline->RemovePoint(3);
  EXPECT_EQ(spline->PointCount(), 3);
  EXPECT_NEAR(spline->Length(), 5, 1e-3);
}

}  // namespace
}  // namespace engine
