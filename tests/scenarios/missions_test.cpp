/*
 * Plays each kind of mission and checks when it may and may not be won. Enter loads a level and
 * sets up the rule and the pilot; Step then hands the pilot one action, such as a road to drive, a
 * walk or a sale. Some tests reach into the mission to bring about a state that would take long to
 * drive to, such as a lost crate or a nearly cleared field, and then read the outcome from the
 * mission or the rule.
 */
#include "engine/physics/collider.h"
#include "engine/ui/rect.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/actors/dinosaur_car_contral.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/missions/dinosaur_nodes.h"
#include "gameplay/missions/plantation.h"
#include "gameplay/missions/plough.h"
#include "gameplay/missions/selling_goods.h"
#include "gameplay/missions/selling_stops.h"
#include "playtest/autopilot/pilot.h"
#include "scenarios/game_test.h"
#include "shell/data/progress.h"

namespace gameplay {
namespace {

using engine::FindByType;
using engine::Ref;

// Level numbers as nowlevel takes them, counted from 1.
constexpr int kPassengers = 3, kPloughing = 4, kGoods = 5, kSelling = 7, kTransport = 8, kFeeding = 10;
constexpr int kOrchard = 19;  // a field with the usual bonus: the first one forgives more

class MissionsTest : public test::GameTest {
 protected:
  /// Starts a level, and taps its tip card away.
  void Enter(int level) {
    // The level is written right after StartIn, before the waiting below lets the scene run.
    StartIn("ingame");
    shell::Player()->nowlevel = level;
    // The rule can exist before its vehicle does, so both are waited for, in this order.
    driver.Until([] { return CarParkGameRule::single() && CarParkGameRule::single()->userCar; }, "a vehicle");
    rule = CarParkGameRule::single();
    // A test may enter several levels; each gets a new pilot that knows nothing of the level
    // before.
    pilot.emplace(driver);
    pilot->Wait(2);
  }
  void Step(const std::string& yaml) { playtest::PlayStep(*pilot, engine::ParseYaml(yaml, "step")); }
  void LoseGood(const std::string& key) {
    // Puts the crate far from the bed instead of destroying it, so it still exists but can no
    // longer be sold.
    FindByType<GoodTriger>()->FingNeedGoods(key)->SetPosition({0, 1, -140});
  }

  // Set by Enter and stale once another level has been started.
  Ref<CarParkGameRule> rule;
  std::optional<playtest::Pilot> pilot;
};

TEST_F(MissionsTest, EachKindIsWonThroughTheControls) {
  for (const char* vehicle : {"car1", "car7", "car8"}) {
    for (const int level : {kPassengers, kPloughing, kGoods, kSelling, kTransport, kFeeding}) {
      StartIn("ingame");
      shell::Player()->nowlevel = level;
      shell::Player()->nowcar = vehicle;
      // A drive that fails throws, and catching that here lets the other levels and vehicles still
      // be tried.
      EXPECT_NO_THROW(Play("drive")) << "level " << level << ", " << vehicle;
    }
  }
}

TEST_F(MissionsTest, DrivingToTheEndWinsNothingWhileTheMissionIsUndone) {
  // Each road leads to the end of its level past the work that the mission asks for.
  const std::pair<int, const char*> shortCuts[] = {
      {kPassengers, "[[-56, 0], [28, 0], [28, 51]]"},
      {kPloughing, "[[-26, 46], [0, 46], [0, -46], [26, -46], [26, 36]]"},  // with the plough raised
      {kGoods, "[[26, -104], [-12, -66], [-12, -16], [28, 24], [28, 60]]"},
      {kSelling, "[[24, -56], [24, 16], [-25, 16]]"},
  };
  for (const auto& [level, road] : shortCuts) {
    Enter(level);
    Step(fmt::format("{{drive: {}, stop: true}}", road));
    // Longer than a bay needs to count as parked, so a wrongly given win would have shown by now.
    pilot->Wait(4);
    EXPECT_FALSE(rule->isWin) << level;
  }
  for (const int level : {kTransport, kFeeding}) {
    Enter(level);
    // These two levels put the vehicle straight on the last node without any driving.
    rule->userCar->object->SetPosition(FindByType<DinosaurCarParkNode>()->object->Position());
    pilot->Wait(4);
    EXPECT_FALSE(rule->isWin) << level;
  }
}

TEST_F(MissionsTest, NinetyClodsOfAHundredAreNotEnough) {
  Enter(kOrchard);
  const auto field = FindByType<PlantationLevelMission>();
  std::vector<Ref<engine::Collider>> clods;
  for (const auto& tile : field->missions) {
    // Keeps up to 12 clods in each tile until 100 are reached: eight tiles give 96, the ninth
    // gives 4 and the rest none. It relies on the tiles having at least that many, as resize would
    // otherwise add empty references.
    tile->missionTrigger.resize(std::min<size_t>(12, 100 - clods.size()));
    // The tile's own count has to agree with the shortened list.
    tile->number = static_cast<int>(tile->missionTrigger.size());
    std::ranges::copy(tile->missionTrigger, std::back_inserter(clods));
  }
  const auto clear = [&](int clod) {
    clods.at(clod)->object->GetInParents<PlantationMission>()->SubOne(clods[clod]);
  };
  for (int clod = 0; clod < 90; ++clod) clear(clod);
  // Ninety of a hundred must read 99% and not win; the next clod has to tip it over.
  Play("until text 99%");
  EXPECT_FALSE(rule->isWin);
  clear(90);
  driver.Frame();
  EXPECT_TRUE(rule->isWin);
}

TEST_F(MissionsTest, RaisingThePloughStopsItClearing) {
  Enter(kPloughing);
  // The plough starts raised, so the first tap lowers it and the second raises it again.
  Play("tap PloughSwitch");
  Step("{drive: [[-26, -8]], speed: 5}");
  Play("tap PloughSwitch");
  const auto field = FindByType<PlantationLevelMission>();
  const float cleared = field->missionFinishPercent;
  EXPECT_GT(cleared, 0);
  Step("{drive: [[-26, 26]], speed: 5}");
  // Driving on over uncleared ground must leave the figure exactly as it was.
  EXPECT_EQ(field->missionFinishPercent, cleared);
}

TEST_F(MissionsTest, TheFieldsDialStandsBesideTheMapSoTheNextStripStaysInSight) {
  Enter(kPloughing);
  const auto map = engine::FindByName("MiniMap");
  const auto dial = rule->PloughObj;
  ASSERT_TRUE(map && dial);
  EXPECT_TRUE(map->IsActive());
  EXPECT_TRUE(dial->IsActive());
  // Both hang from the screen, so their boxes compare in its space.
  ASSERT_EQ(map->ParentPointer(), dial->ParentPointer());
  const auto boxOf = [](const Ref<engine::Object>& piece) {
    const engine::Box2 local = piece->Find<engine::Rect>()->Bounds();
    const engine::Vec2 at(piece->LocalPosition());
    return engine::Box2{local.min + at, local.max + at};
  };
  const engine::Box2 a = boxOf(map), b = boxOf(dial);
  // Two boxes are apart as soon as a gap exists along one axis, so one of the four comparisons is
  // enough.
  EXPECT_TRUE(a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y)
      << "the dial covers the map";
}

TEST_F(MissionsTest, ACustomerWhoseGoodIsLostIsTurnedAway) {
  Enter(kSelling);
  const auto round = SellLevelMission::single();
  Step("{drive: [[-53, -57.5]], stop: true}");
  Play("until text TAP TO SELL");
  // The crate goes after the sale has been offered, so the offer has to be taken back.
  LoseGood("good1");
  Play("until text YOU LOST A CRATE!");
  pilot->Wait(2.5);
  Play("expect no text TAP TO SELL");
  // The customer is passed over and the round moves on to the next one.
  EXPECT_EQ(round->nowIndex, 1);

  // A normal sale at the next stop must clear the message and move the round on again.
  Step("{sell: [[-1, -57.5]]}");
  Play("expect no text YOU LOST A CRATE!");
  EXPECT_EQ(round->nowIndex, 2);
}

TEST_F(MissionsTest, AStopCountsWhereverTheFlatbedStandsInItsRing) {
  // Where the customer's stop stands from the middle of the flatbed, whose footprint is 2.4 by 6.2, and
  // whether the truck standing there has stopped in the ring of 3.5 drawn round it.
  const struct {
    float across, along;
    bool inRing;
  } stops[] = {
      {0, 0, true},        // right on it
      {3.3f, 0, true},     // the truck's middle just inside the edge
      {3.4f, 5.6f, true},  // a front corner 3.3 from the ring's middle
      {4.9f, 0, false},    // the side 0.2 short of the ring
      {4, 5.8f, false},    // a front corner 3.9 from it: beside the ring, not in it
  };
  // The distance runs from the stop to the nearest point of the footprint. For 3.4 and 5.6 that
  // point is 3.4 - 1.2 = 2.2 across and 5.6 - 3.1 = 2.5 along, about 3.3 away and inside the ring;
  // for 4 and 5.8 it is 2.8 and 2.7, about 3.9 and outside.
  for (const auto& stop : stops) {
    Enter(kSelling);
    const auto car = rule->userCar->object;
    const auto customer = SellLevelMission::single()->list[0];
    // The customer is moved to the standing truck, which gives exact offsets that driving could
    // not.
    customer->object->SetPose(car->ToWorld({stop.across, 0, stop.along}), car->Rotation());
    pilot->Wait(1.5);
    EXPECT_EQ(customer->step == 1, stop.inRing) << stop.across << ", " << stop.along;
  }
}

TEST_F(MissionsTest, ARoundWithoutASaleIsNotWon) {
  Enter(kSelling);
  // All crates that the customers want are gone before the first stop is reached.
  for (const auto& stop : SellLevelMission::single()->list) LoseGood(fmt::format("good{}", stop->good));
  for (const char* road :
       {"[[-53, -57.5]]", "[[-1, -57.5]]", "[[25.5, -57.5], [25.5, -21]]", "[[25.5, 17.5], [-23, 17.5]]"}) {
    Step(fmt::format("{{drive: {}, stop: true}}", road));
    pilot->Wait(2);
  }
  // Shows that the round did run to its end, so the missing win is not just a round left
  // unfinished.
  EXPECT_TRUE(SellLevelMission::single()->list.back()->isOver);
  EXPECT_FALSE(rule->isWin);
}

TEST_F(MissionsTest, FoodIsEatenOnceAndTheFedDinosaurClimbsAboard) {
  Enter(kFeeding);
  const auto meals = engine::FindAllByType<DinosaurFoods>();
  Step("walk: [[-44, -58], [-24, -46]]");
  // Completes the first meal by direct call after the walk; the second meal must not become active
  // through it.
  meals[0]->completeNode();
  pilot->Wait(1);
  EXPECT_FALSE(meals[1]->isActive);

  Step("walk: [[-30, -34], [-30, -26]]");
  const auto seat = rule->userCar->Get<DinosaurCarContral>()->DinosaurPosition;
  float gap = 0;
  pilot->WaitUntil(
      [&] {
        // Returns before measuring, so the gap keeps its value from the last look before the
        // dinosaur was seated. A small gap means that it climbed to the seat and did not jump
        // there from afar.
        if (rule->dinosaur->Parent() == seat) return true;
        gap = engine::Distance(rule->dinosaur->Position(), seat->Position());
        return false;
      },
      "the dinosaur to be seated");
  EXPECT_LT(gap, 1.5f);
}

TEST_F(MissionsTest, AGoodPutOnTheBedAfterTheStartIsPassedOverForOneThatCanBeSold) {
  Enter(kSelling);
  const auto bed = FindByType<GoodTriger>();
  const auto stray = engine::Instantiate(bed->FingNeedGoods("good1"), {.position = engine::Vec3(0, 1, -140)});
  // Put at the front, so that a search for good1 meets the copy first, although it lies far from
  // the truck.
  bed->goods.insert(bed->goods.begin(), stray);
  Step("{sell: [[-53, -57.5]]}");
  EXPECT_EQ(SellLevelMission::single()->nowIndex, 1);
  // The copy must be passed over, not sold or removed, and the log must mention it once.
  EXPECT_TRUE(stray);
  EXPECT_EQ(driver.Logged("has no control to sell it by"), 1);
}

}  // namespace
}  // namespace gameplay
