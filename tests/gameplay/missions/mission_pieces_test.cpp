/*
 * Tests the parts that missions are put together from: ground probing, fields, selling rounds,
 * boarding and loading stops, workers and trees. The pieces are made from prefabs, told to act by
 * direct calls such as ParkOK or WalkToTarget, and report their end through messages on the shared
 * hub. The tests count those messages, because a piece that reports twice or too early would
 * disturb the mission listening to it.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "gameplay/actors/dance_people.h"
#include "gameplay/missions/boarding_stops.h"
#include "gameplay/missions/carriers.h"
#include "gameplay/missions/plantation.h"
#include "gameplay/missions/selling_goods.h"
#include "gameplay/missions/selling_stops.h"
#include "gameplay/triggers/dinosaur_triggers.h"
#include "gameplay/world/set_ground_position.h"
#include "shell/data/progress.h"
#include "shell/messages/notification_center.h"
#include "support/world_test.h"

namespace gameplay {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;
using test::IsNear;

// Lays ground with its top at height 0 and offers message counters and a door to walk through.
class MissionPiecesTest : public test::WorldTest {
 protected:
  MissionPiecesTest() { Make("{layer: 10, BoxCollider: {size: [400, 2, 400], center: [0, -1, 0]}}"); }

  /// A running count of a message's posts.
  int& Posts(const std::string& message) {
    // The map keeps its elements in place, so the reference stays valid when counters for other
    // messages are added. Ask once for each message: every call adds a listener to the same count,
    // and a second one would count each post twice.
    shell::Hub()->Listen(&*shell::Hub(), message, [&count = posts_[message]] { ++count; });
    return posts_[message];
  }
  // The list gives the path in walking order, from the kerb to the place aboard.
  Ref<Object> MakeDoor() {
    return Make("{BusRoadInfo: {list: [Kerb, Doorstep, Aboard]}, children: [{use: Kits/Doorway}]}");
  }

 private:
  std::map<std::string, int> posts_;
};

// Both triggers reach from -0.3 to 0.7. The probe passes through Zone to the ground at 0 but
// accepts GroundTop by its name and returns its top, 0.7, even from a start inside it. With
// nothing in reach it returns the end of its reach: from 9 down by 1 to 8.
TEST_F(MissionPiecesTest, TheGroundIsTheHighestSolidOrNamedSurfaceInReach) {
  const auto probe = [](Vec3 from) {
    return SetGroundPosition::GetGroundPosition(from, 1, engine::LayerMask::All());
  };
  Make("{name: Zone, at: [5, 0.2, 0], BoxCollider: {trigger: true}}");
  Make("{name: GroundTop, at: [10, 0.2, 0], BoxCollider: {trigger: true}}");
  EXPECT_THAT(probe({5, 0.5f, 0}), IsNear(Vec3(5, 0, 0), 0.02));
  EXPECT_THAT(probe({10, 0.5f, 0}), IsNear(Vec3(10, 0.7f, 0), 0.02));
  EXPECT_THAT(probe({0, 9, 0}), IsNear(Vec3(0, 8, 0), 0.02));

  const auto crate = Make(
      "{at: [20, 0.4, 0], BoxCollider: {}, SetGroundPosition: {groundLayer: all, setTOGroundStart: true}}");
  Frames();
  // The crate's own top is at 0.9; ending near 0 shows that it does not take itself for the
  // ground.
  EXPECT_NEAR(crate->Position().y, 0.05, 0.02);
}

// The state is first refreshed before any strip exists, when the percentage must read 0 although
// there is nothing to divide by. The blank record is skipped, so three records make two missions.
// The second number of a strip's position is used as z. Removing the same clod twice counts once,
// 1 of 24.
TEST_F(MissionPiecesTest, AFieldIsBuiltFromItsNamedRecordsAndAnEmptyOneReadsZero) {
  const auto field = Make<PlantationLevelMission>(
      "{use: Missions/Field, with: {strips: [{prefabName: Strip, localPositon: [3, 20, 0]}, {}, {prefabName: "
      "Other}]}}");
  field->FreshMissionFinishState();
  EXPECT_EQ(field->missionOffsetFinishPercent, 0);

  Frames();
  ASSERT_EQ(field->missions.size(), 2u);
  const auto tile = field->missions[0];
  EXPECT_THAT(tile->object->Position(), IsNear(Vec3(3, 0, 20), 0.01));
  const auto clod = tile->missionTrigger[0];
  tile->SubOne(clod);
  tile->SubOne(clod);
  EXPECT_FLOAT_EQ(field->missionFinishPercent, 100.f / 24);
}

// Only one stop is open at a time, and ending it opens the next. The closing message must not come
// before the fourth stop has ended, and nowIndex then stays on the last stop instead of running
// past it.
TEST_F(MissionPiecesTest, MarkersBecomeStopsThatOpenOneByOne) {
  const auto round = Make<SellLevelMission>(R"(
SellLevelMission: {}
children:
  - {name: CarCreatPoint}
  - {use: Missions/Customer, each: [{with: {wants: 3}}, {with: {wants: 5}}, {with: {wants: 9}}, {with: {wants: 11}}]})");
  const int& endings = Posts("DetectMoney");
  Frames(2);
  for (const char* wish : {"good1", "good2", "good3", "good1"}) {
    EXPECT_EQ(endings, 0);
    const auto stop = round->GetNowMission()->Get<SellGoodMission>();
    EXPECT_EQ(stop->goodName, wish);
    stop->SetNoGetGood();
    Frames(2);
  }
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(round->nowIndex, 3);
}

// Nothing is posted before 4 seconds are up, and the remaining time shows that the message is not
// repeated.
TEST_F(MissionPiecesTest, ABedThatStaysEmptySaysSoOnce) {
  Make("GoodTriger: {}");
  const int& posts = Posts("GoodsOver");
  Seconds(3.9);
  EXPECT_EQ(posts, 0);
  Seconds(6);
  EXPECT_EQ(posts, 1);
}

// Banana starts with a count of 7, so x1 proves that the old number is replaced by the vehicle's
// and not added to.
TEST_F(MissionPiecesTest, TheFruitsBarCountsAVehiclesGoods) {
  const auto bar = Make<FruitsBar>(R"(
FruitsBar: {icons: [Banana, Pumpkin]}
children:
  - {name: Banana, Image: {}, Text: {}, FruitsIcon: {img_icon: ., txt_number: ., goodsName: Banana, count: 7}}
  - {name: Pumpkin, Image: {}, Text: {}, FruitsIcon: {img_icon: ., txt_number: ., goodsName: Pumpkin}})");
  bar->FreashIcon(*shell::GameDataExtensions::TryGetCustom<shell::CarData>("car2"));
  EXPECT_EQ(bar->icons[0]->txt_number->text, "x1");
  EXPECT_EQ(bar->icons[1]->txt_number->text, "x0");
}

// The number of passengers varies between 3 and 4, so only the second one's start is timed: still
// waiting at 1.9 seconds, walking at 2.1. The stop's reference turns empty once the stop is
// destroyed, which ends the wait.
TEST_F(MissionPiecesTest, PassengersBoardTwoSecondsApartAndTheStopGoes) {
  const auto stop = Make<BusParkMission>("{use: Missions/BusStop, override: {Queue: {active: true}}}");
  const int& posts = Posts("BusPeopleGoInOver");
  Frames();
  EXPECT_THAT(stop->list.size(), testing::AnyOf(3u, 4u));
  stop->ParkOK(MakeDoor());
  Seconds(1.9);
  EXPECT_FALSE(stop->list[1]->walkToTarget);
  Seconds(0.2);
  EXPECT_TRUE(stop->list[1]->walkToTarget);
  EXPECT_TRUE(RunUntil([&] { return !stop; }, 15));
  EXPECT_EQ(posts, 1);
}

// Two equal stops differ only in the ParkOK at 2.9 seconds. At 3.2 the one without it is gone, so
// parking in time must cancel the self-destruction.
TEST_F(MissionPiecesTest, ALoadingStopThatDestroysItselfWaitsThreeSeconds) {
  const char* yaml =
      "{use: Missions/LoadingStop, override: {Gang: {active: true}, Bay: {CarryMission: {autoDestroy: "
      "true}}}}";
  const auto reached = Make<CarryMission>(yaml), missed = Make<CarryMission>(yaml);
  Seconds(2.9);
  reached->ParkOK(MakeDoor());
  Seconds(0.3);
  EXPECT_TRUE(reached);
  EXPECT_FALSE(missed);
}

// The second order comes as soon as the arrival is reported, before the worker is known to have
// switched off. It must neither send him off again nor post a second arrival.
TEST_F(MissionPiecesTest, AWorkerWhoHasArrivedIgnoresAFurtherOrder) {
  shell::Player()->nowcar = "car5";
  const auto worker = Make<CarrierPerson>("{use: Missions/Parts/Porter, at: [4, 0, 0]}");
  const auto path = MakeDoor()->Get<BusRoadInfo>()->list;
  const int& arrivals = Posts("_StarRacing");
  worker->WalkToTarget(path);
  ASSERT_TRUE(RunUntil([&] { return arrivals == 1; }));
  worker->WalkToTarget(path);
  Seconds(0.6);
  EXPECT_FALSE(worker->object->IsActive());
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(worker->randomGood->goodUpperNumber, 8);
  EXPECT_GT(worker->randomGood->choosedGoods->Position().y, 1.3f);
}

// A mask that names a second layer besides 22 must not knock the tree. The repeated knock must add
// nothing, hence the single child. An upward axis below 0.5 in y means a tilt of more than 60
// degrees; by then the tree is fading, and it is gone after some 15 seconds.
TEST_F(MissionPiecesTest, ATreeIsKnockedOnceAndOnlyByAMaskOfItsOwnLayer) {
  const auto tree = Make<TreeControl>("use: Missions/LooseTree");
  const auto knock = [&](const char* layers) {
    Make(fmt::format("{{SphereCollider: {{trigger: true}}, DinosaurTrigger: {{triggerLayer: {}}}}}", layers));
    Frames(3);
  };
  knock("[22, 0]");
  EXPECT_FALSE(tree->istruck);
  knock("22");
  knock("22");
  EXPECT_EQ(tree->object->ChildCount(), 1);
  Seconds(7);
  EXPECT_EQ(tree->object->Layer(), 21);
  EXPECT_LT(tree->object->Up().y, 0.5f);
  EXPECT_LT(tree->Get<engine::MeshRenderer>()->material->color.a, 0.6f);
  Seconds(8.1);
  EXPECT_FALSE(tree);
}

}  // namespace
}  // namespace gameplay
