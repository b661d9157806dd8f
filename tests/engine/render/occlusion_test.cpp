#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Core BoxCore(Vec3 middle, Vec3 half) {
  Core core{{}, 0, middle, Length(half)};
  for (int corner = 0; corner < 8; ++corner) {
    core.points.push_back(middle +
                          half * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
  }
  return core;
}

/// An eye at the origin looking along +z, with a wall 10 m ahead, 12 m wide and 3 m high about eye level.
class Occluding : public testing::Test {
 protected:
  Occluding() : occlusion(MakeView()) { occlusion.AddSolid(BoxCore({0, 0, 10}, {6, 1.5f, 0.2f}), Mat4(1)); }
  static View MakeView() {
    View view;
    view.size = {640, 360};
    return view;
  }

  Occlusion occlusion;
};

TEST_F(Occluding, HidesOnlyWhatLiesWhollyBehindWhatIsSolid) {
  const std::pair<Extent, bool> cases[] = {
      {{{0, 0, 20}, {1, 1, 1}}, true},      // behind it
      {{{0, 2.5f, 20}, {1, 1, 1}}, false},  // its top shows over the wall
      {{{15, 0, 20}, {1, 1, 1}}, false},    // beside it
      {{{0, 0, 5}, {1, 1, 1}}, false},      // before it
      {{{0, 0, 10}, {1, 0.5f, 2}}, false},  // through it
      {{{0, 0, 100}, {10, 30, 1}}, false},  // far off, and reaching higher than it seems to
      {{{0, 0, 100}, {10, 1, 1}}, true},    // far off and behind, though larger than the wall itself
  };
  for (const auto& [extent, hidden] : cases) {
    EXPECT_EQ(occlusion.Hides(extent), hidden)
        << extent.middle.x << ", " << extent.middle.y << ", " << extent.middle.z;
  }
}

TEST_F(Occluding, WhatReachesBehindTheEyeHidesNothing) {
  Occlusion near(MakeView());
  near.AddSolid(BoxCore({0, 0, 2}, {6, 1.5f, 3}), Mat4(1));  // from behind the eye to in front of it
  EXPECT_FALSE(near.Hides({{0, 0, 20}, {0.5f, 0.5f, 0.5f}}));

  Occlusion turned(MakeView());
  turned.AddSolid(BoxCore({0, 0, 0}, {6, 1.5f, 0.2f}), glm::translate(Mat4(1), Vec3(0, 0, 10)));
  EXPECT_TRUE(turned.Hides({{0, 0, 20}, {1, 1, 1}})) << "placed by its matrix";
}

}  // namespace
}  // namespace engine
