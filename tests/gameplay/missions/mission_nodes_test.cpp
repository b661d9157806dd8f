/*
 * Runs mission nodes from NodeStart through their chains and checks which ones are waiting,
 * running or done. A node shows its state in its object's name, so most tests compare one line of
 * text for the whole tree. Completing a node starts others according to its jump settings, while
 * messages, taps and triggers complete nodes from outside. Further tests cover the rebuilding of a
 * saved layout and the text of the level clock.
 */
#include "engine/input/input.h"
#include "gameplay/level/car_park_ui_ctrl.h"
#include "gameplay/missions/basic_nodes.h"
#include "gameplay/missions/dinosaur_nodes.h"
#include "gameplay/missions/layout_nodes.h"
#include "gameplay/missions/loader_car.h"
#include "gameplay/triggers/parking.h"
#include "shell/messages/notification_center.h"
#include "support/world_test.h"

namespace gameplay {
namespace {

using engine::Object;
using engine::Ref;

class MissionNodesTest : public test::WorldTest {
 protected:
  /// The names of all objects below `root`, in order, which tell the nodes' states.
  static std::string States(const Ref<Object>& root) {
    // Children follow their parent in brackets, as in "P--Done(A--Done) B--Running...". A name
    // without a suffix belongs to a node that has not started or to an object that is no node.
    std::vector<std::string> names;
    for (const Ref<Object>& child : root->Children())
      names.push_back(child->name + (child->ChildCount() > 0 ? "(" + States(child) + ")" : ""));
    return engine::Join(names, " ");
  }

  // Each phase gets a frame of its own, so the press and the release are seen as separate events.
  void Tap() {
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
      engine::Input().Push(engine::TouchEvent{1, phase, {10, 10}});
      Frames();
    }
  }
};

// By default a completion starts the next sibling, and a gap without a node ends the chain. JumpTo
// counts children from 0 with S included, so 3 means C; without a child 3 nothing starts. BACK
// starts the sibling before. A parallel parent starts all its node children, even past a gap, and
// a child with isCompleteParent completes P, which then starts B.
TEST_F(MissionNodesTest, ACompletionStartsTheSiblingsAndChildrenThatItShould) {
  const struct {
    const char *nodes, *states;
  } cases[] = {
      {"{NoUseNode: {nodeName: A}}, {name: gap}, {MissionNode: {nodeName: B}}", "A--Done gap B"},
      {"{NoUseNode: {nodeName: A, jumpType: JUMP, JumpTo: 3}}, {MissionNode: {nodeName: B}},"
       "{MissionNode: {nodeName: C}}",
       "A--Done B C--Running..."},
      {"{NoUseNode: {nodeName: A, jumpType: JUMP, JumpTo: 3}}, {MissionNode: {nodeName: B}}", "A--Done B"},
      {"{NoUseNode: {nodeName: A, jumpType: JUMP, JumpTo: 3}}, {MissionNode: {nodeName: B}},"
       "{MissionNode: {nodeName: C, isAutoComplete: true, jumpType: BACK}}",
       "A--Done B--Running... C--Done"},
      {"{MissionNode: {nodeName: P, isParent: true, isParallel: true},"
       " children: [{MissionNode: {nodeName: A}}, {name: gap}, {MissionNode: {nodeName: B}}]}",
       "P--Running...(A--Running... gap B--Running...)"},
      {"{MissionNode: {nodeName: P, isParent: true},"
       " children: [{NoUseNode: {nodeName: A, isCompleteParent: true}}]}, {MissionNode: {nodeName: B}}",
       "P--Done(A--Done) B--Running..."},
  };
  for (const auto& c : cases) {
    const auto root = Make(fmt::format("children: [{{NodeStart: {{nodeName: S}}}}, {}]", c.nodes));
    Seconds(0.2);
    EXPECT_EQ(States(root), std::string("S--Done ") + c.states);
  }
}

// The kinds marked true take their nodeName within the first frame although nothing has started
// them; the others still bear the object's name by then. Code that looks a node up by name has to
// allow for both.
TEST_F(MissionNodesTest, SomeKindsKeepTheNameTheyWereMadeWithUntilTheyAreStarted) {
  const struct {
    const char* kind;
    bool named;
  } kinds[] = {{"MissionNode", true},         {"NoUseNode", true},
               {"SuccessNode", true},         {"CompleteLevelNode", false},
               {"LoaderCar", false},          {"DinosaurLoader", false},
               {"DinosaurFoods", false},      {"AnimatonChangeLoader", false},
               {"DinosaurCarParkNode", false}};
  for (const auto& k : kinds) {
    const auto node = Make(fmt::format("{{name: Made, {}: {{nodeName: Node}}}}", k.kind));
    Frames();
    EXPECT_EQ(node->name, k.named ? "Node" : "Made") << k.kind;
  }
}

// T completes during its own start, so B starts at once, yet T still reads as running and stays
// active until the card is read. The first check shows that waiting nodes leave a card that was
// saved as visible alone.
TEST_F(MissionNodesTest, ATipLeavesItsCardAsSavedAndRunsOnUntilItIsReadEvenIfItCompletedInItsStart) {
  const auto root = Make(R"(children:
    - NodeStart: {nodeName: S}
    - {name: Made, TipNode: {nodeName: T, tip: Card, isAutoComplete: true}, children: [{name: Card}]}
    - MissionNode: {nodeName: B})");
  Frames();
  EXPECT_EQ(States(root), "S--Running... Made(Card) B");
  EXPECT_TRUE(root->Descendant("Card")->IsActive());
  Seconds(0.2);
  EXPECT_EQ(States(root), "S--Done T--Running...(Card) B--Running...");
  EXPECT_TRUE(engine::FindByType<TipNode>()->isActive);
}

// A starts B, and B completes at once and goes back to A while A's start is still under way. The
// second start must be refused with one logged line, or the two would call each other without end.
TEST_F(MissionNodesTest, NodesThatLeadStraightBackToEachOtherStopInsteadOfGoingRoundForEver) {
  const auto root = Make(R"(children:
    - NodeStart: {nodeName: S}
    - NoUseNode: {nodeName: A}
    - NoUseNode: {nodeName: B, jumpType: BACK})");
  Seconds(0.2);
  EXPECT_EQ(States(root), "S--Done A--Done B--Done");
  EXPECT_EQ(Logged("is started again from its own start"), 1);
}

// Node and object have the same name, so a suffix would be the only change, and its absence shows
// that the message was ignored.
TEST_F(MissionNodesTest, ASeatIgnoresTheMealMessageWhileItIsNotRunning) {
  const auto seat = Make<EatEventComplete>("{name: Seat, EatEventComplete: {nodeName: Seat}}");
  Frames();
  shell::Hub()->PostNotification(nullptr, "eatFoodComplete");
  Frames();
  EXPECT_EQ(seat->object->name, "Seat");
}

// Completing A starts B while the message is still being delivered. B must not take that same post
// as its own, so it is still running afterwards. The states are read without a frame, so all this
// happens inside the post.
TEST_F(MissionNodesTest, OneMessageCompletesOneWaitingNode) {
  const auto root = Make(R"(children:
    - NodeStart: {nodeName: S}
    - WaitNode: {nodeName: A, message: ParkComplete}
    - {WaitNode: {nodeName: B, message: ParkComplete, shown: Bay}, children: [{name: Bay, active: false}]})");
  Seconds(0.2);
  shell::Hub()->PostNotification(nullptr, "ParkComplete");
  EXPECT_EQ(States(root), "S--Done A--Done B--Running...(Bay)");
  EXPECT_TRUE(root->Descendant("Bay")->IsActive());
}

// Without a hit the tip stays hidden, however long it takes. Once shown, it stops time, so the
// delay before a tap counts cannot depend on scaled time. The first tap comes too early and is
// ignored; the second closes the tip, lets time run again and leads on to the success node.
TEST_F(MissionNodesTest, ATriggeredTipAwaitsTheVehicleAndHoldsTheGameUntilItIsRead) {
  const auto node = Make<TriggerTipNode>(R"(children:
    - {TriggerTipNode: {tip: Card, areaTrigger: .}, ParkTriger: {}, children: [{name: Card}]}
    - SuccessNode: {})");
  Seconds(3);
  EXPECT_FALSE(node->tip->IsActive());

  node->areaTrigger->hitCount = 1;
  Seconds(1.2);
  Tap();
  EXPECT_TRUE(node->tip->IsActive()) << "too early to have been read";
  EXPECT_EQ(engine::Time().scale, 0);

  Seconds(1);
  Tap();
  Seconds(3);
  EXPECT_FALSE(node->tip->IsActive());
  EXPECT_EQ(engine::Time().scale, 1);
  EXPECT_TRUE(engine::FindByType<SuccessNode>()->isActive);
}

// GetNowData records the layout and LoadAsset builds it anew from the Step template. Nested steps
// return in their places, but Own is left out, because D is marked as creating its content itself.
TEST_F(MissionNodesTest, AFlattenedLayoutIsRebuiltWithItsPosesAndSettings) {
  AddFile("Step.yaml", "{EasyPrefabNode: {}, TipNode: {tip: Card}, children: [{name: Card}]}");
  const auto layout = Make<EasyPrefabNode>(R"(
    EasyPrefabNode: {}
    children:
      - name: A
        use: Step
        children:
          - {name: B, use: Step, at: [1, 2, 3], TipNode: {delayTime: 2.5, jumpType: BACK, JumpTo: 4, isParent: true},
             children: [{name: C, use: Step}]}
          - {name: D, use: Step, EasyPrefabNode: {CreatBySelf: true}, children: [{name: Own, use: Step}]}
      - {name: E, use: Step})");
  layout->GetNowData();
  layout->LoadAsset();
  Frames(2);

  // A tip keeps its template's name until it is started.
  EXPECT_EQ(States(layout->object), "Step(Card Step(Card Step(Card)) Step(Card)) Step(Card)");
  // Child 0 of the rebuilt A is its card, so B is child 1. Its nodeName comes from the name its
  // object had in the layout.
  const auto b = layout->object->Child(0)->Child(1)->Get<TipNode>();
  EXPECT_EQ(b->nodeName, "B");
  EXPECT_EQ(b->object->LocalPosition(), engine::Vec3(1, 2, 3));
  EXPECT_EQ(std::tuple(b->delayTime, b->jumpType, b->JumpTo, b->isParent),
            std::tuple(2.5f, MissionNode::JumpType::BACK, 4, true));
}

// 754.9 is 12 minutes and 34.9 seconds, and the fraction is dropped, not rounded. Time below zero
// shows as 00:00.
TEST(LevelClock, ShowsWholeMinutesAndSeconds) {
  EXPECT_EQ(CarParkUICtrl::GetTimeString(754.9f), "12:34");
  EXPECT_EQ(CarParkUICtrl::GetTimeString(-0.5f), "00:00");
}

}  // namespace
}  // namespace gameplay
