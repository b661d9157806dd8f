/*
 * Lets the traffic of the free drive run on its own and checks that no car gets stuck on its route
 * or leaves the road's height.
 */
#include "gameplay/actors/ai_car.h"
#include "gameplay/world/road_tiles.h"
#include "scenarios/game_test.h"

namespace gameplay {
namespace {

using FreeDrive = test::GameTest;

TEST_F(FreeDrive, TrafficGetsRoundEveryCornerOfItsRoute) {
  Play("pref FristTime_Set 1\npref IsFreeMode 1");
  StartIn("ingame");
  Play("wait 2");
  EXPECT_EQ(engine::FindAllByType<Map>().size(), 8u);
  const auto cars = engine::FindAllByType<AICar>();
  ASSERT_FALSE(cars.empty());

  // A long run first, so that the cars have met the corners before their progress is measured.
  Play("wait 110");
  std::vector<engine::Vec3> before;
  for (const auto& car : cars) before.push_back(car->object->Position());
  Play("wait 3");
  for (size_t index = 0; index < cars.size(); ++index) {
    const engine::Vec3 now = cars[index]->object->Position();
    // Each car must cover more than 14 in three seconds. The distance is a straight line, so a car
    // shaking on the spot does not pass.
    EXPECT_GT(engine::Distance(now, before[index]), 14) << "car " << index << " is stuck";
    EXPECT_NEAR(now.y, 0, 0.5);
  }
}

}  // namespace
}  // namespace gameplay
