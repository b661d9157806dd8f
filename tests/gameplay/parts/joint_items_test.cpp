/*
 * Tests machine parts that move, turn or scale between limits, and the drivers that run them. An
 * item is given a percentage of its range, travels there over time and reports its arrival;
 * sequences and percent controls build on that. Linked items take their values from the distance
 * or direction to another object instead.
 */
#include "gameplay/parts/joint_item_drivers.h"
#include "gameplay/parts/joint_item_kinds.h"
#include "support/world_test.h"

namespace JointItems {
namespace {

using MovingParts = test::WorldTest;

TEST_F(MovingParts, AnItemTravelsToItsPercentAndReportsOnce) {
  struct Case {
    float from, percent, speed, value, shownPercent;
  };
  for (const Case& c : {Case{0, 150, 7, 7, 100},
                        {5, -5, 7, 0, 0},
                        {7, 300.f / 7, 7, 3, 42.85f},
                        {0, 50, -7, 3.5f, 50},
                        {3.495f, 50, 0.01f, 3.495f, 49.92f}}) {
    const auto item = Make<MoveLocalItem>(fmt::format(
        "{{at: [1, {}, 0], MoveLocalItem: {{yAxis: true, actionLimit: [0, 7], actionSpeed: {}}}}}", c.from,
        c.speed));
    Frames();
    int reports = 0;
    item->BeginAction(c.percent, [&](const auto&) { ++reports; });
    Seconds(1.2);
    EXPECT_THAT(item->object->LocalPosition(), test::IsNear(engine::Vec3(1, c.value, 0), 1e-4)) << c.percent;
    EXPECT_NEAR(item->GetPercentValue(), c.shownPercent, 1e-3);
    EXPECT_EQ(reports, 1);
  }
}

// P1 takes P3 along as a sub-action of 2 seconds, so P2 is still at 0 after 1.5 although P1 has
// arrived. P2 then runs until about 3. P4 belongs to the group and takes 10 seconds, so the
// sequence finishes without it, at 32 percent.
TEST_F(MovingParts, ASequenceWaitsForEachStepAndItsSubActionsButNotForItsGroup) {
  const auto sequence = Make<JointItemSequenceAction>(R"(
JointItemSequenceAction:
  sequenceAction: [{item: P1, targetPercent: 100}, {item: P2, targetPercent: 100}]
  sequenceActionSynchronization: [{parallelAction: [{item: P4, targetPercent: 100, targetTime: 10}]}]
children: [{name: "P${n}", repeat: {count: 4}, MoveLocalItem: {actionLimit: [0, 1]}}])");
  const auto parts = sequence->object->GetAllInChildren<JointItem>();
  parts[0]->subJointItem = {{parts[2], 100, 2}};
  int finished = 0;
  sequence->BeginSequenceAction([&] { ++finished; });
  Seconds(1.5);
  // Beginning again while the sequence runs must change nothing: it still finishes once and on
  // time.
  sequence->BeginSequenceAction();
  EXPECT_EQ(parts[0]->GetPercentValue(), 100);
  EXPECT_EQ(parts[1]->GetPercentValue(), 0);
  Seconds(1.7);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(parts[3]->GetPercentValue(), 32, 0.5);
}

// Four seconds at 100 a second make 400. With a limit of 360 that wraps round to 40, while a limit
// of 359 stops the item there. A target percentage set afterwards still leads to the middle of the
// range in both cases.
TEST_F(MovingParts, OnlyAWholeTurnHeldTurnsForEver) {
  for (const auto& [limit, expected] : {std::pair(360, 40), {359, 359}}) {
    const auto control = Make<JointItemTargetPercentControl>(
        fmt::format("{{RotateLocalItem: {{actionLimit: [0, {}], actionSpeed: 100}}, "
                    "JointItemTargetPercentControl: {{itemList: [.]}}}}",
                    limit));
    Frames();
    control->SetActionDirection(1);
    Seconds(4);
    EXPECT_NEAR(control->itemList[0]->GetCurrentValue(), expected, 0.1);
    control->targetPercentValue = 50;
    Seconds(4);
    EXPECT_NEAR(control->itemList[0]->GetCurrentValue(), limit / 2.0, 0.01);
  }
}

// End is 5 away, the length of (3, 0, 4). Line starts at length 2 and shares the other 3 between
// two items, 1.5 each. Rod needs 5 / 2 = 2.5 units of scale. Half turns End to face along the
// connection, (3, 0, 4) / 5.
TEST_F(MovingParts, LinkedItemsMeasureTheirConnection) {
  const auto machine = Make(R"(children:
  - {name: End, at: [3, 0, 4]}
  - {name: Line, LineItem: {initLength: 2, targetConnect: End, connectedItems: [S1, S2]}}
  - {name: "S${n}", repeat: {count: 2}, MoveLocalItem: {actionLimit: [0, 3]}}
  - {name: Rod, scale: [1, 1, 0], ScaleLocalItem: {targetConnect: End, unitLength: 2, actionLimit: [0, 9]}}
  - {name: Half, TowardSupportItem: {targetConnect: End}})");
  Frames();
  for (const char* name : {"Line", "Rod"}) machine->Child(name)->Get<JointItem>()->FreshItem();
  EXPECT_FLOAT_EQ(machine->Child("S2")->LocalPosition().z, 1.5f);
  EXPECT_FLOAT_EQ(machine->Child("Rod")->LocalScale().z, 2.5f);
  EXPECT_THAT(machine->Child("End")->Forward(), test::IsNear(engine::Vec3(0.6f, 0, 0.8f), 1e-4));
}

}  // namespace
}  // namespace JointItems
