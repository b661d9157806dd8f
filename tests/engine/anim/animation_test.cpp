/*
 * Runs animated figures through whole frames and then reads back where their bones stand. The
 * parameterised fixture repeats its tests at 20, 60 and 144 frames a second on a small set of
 * clips that move one bone in y alone, so a blend weight can be read as a height. Passing frames
 * advance the state but need not move bones that nobody draws, so a test calls Pose or runs the
 * hooks before drawing before it reads a position. The other tests cover tracks, limbs, skins and
 * load errors at a single rate.
 */
#include "engine/anim/animation_machine.h"
#include "engine/anim/animation_set.h"
#include "engine/anim/skin.h"
#include "engine/content/assets.h"
#include "engine/render/camera.h"
#include "engine/render/view_planner.h"
#include "support/world_test.h"

namespace engine {
namespace {

using test::IsNear;

/// Counts the cues that reach it.
struct Barker : Component {
  int barks = 0;
  void Bark() { ++barks; }
};
// Makes Bark known by name, which is how a cue in a clip's text finds it.
COMPONENT(Barker, Component, METHODS(Bark));

TEST(TrackTest, ReadsKeysWavesAndWhatSharingBonesAdd) {
  const struct {
    const char* text;
    // A loop comes round to its first key, so "0 10" reaches 10 halfway and is back at 0 when
    // progress is whole. Without a loop the last key lies at 1.
    bool loops;
    float progress;
    // Which of the bones sharing the track is sampled. With a lag of 0.5 member 1 reads the sine
    // half a turn off, giving -2, and mirror turns its 3 into -3.
    int member;
    float value;
  } cases[] = {
      {"7", false, 0.3f, 0, 7},
      {"0 10", false, 1, 0, 10},
      {"0 10", true, 0.5f, 0, 10},
      {"0 10", true, 3, 0, 0},
      {"0 8@0.2 8@0.6 0", false, 0.4f, 0, 8},  // a hold does not bulge
      {"0 2 4@0.5 0", false, 0.25f, 0, 2},
      {"5 sine 2", true, 0.25f, 0, 7},
      {"sine 2 times 2 phase 0.25", true, 0.25f, 0, 2},
      {"sine 2 lag 0.5", true, 0.25f, 1, -2},
      {"3 mirror", true, 0, 1, -3},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Track(c.text, c.loops).Sample(c.progress, c.member), c.value, 1e-3) << c.text;
  }
  // A wave without its size, an unknown word, and key times that run backwards from 0.5 to 0.2.
  for (const char* wrong : {"sine", "1 wobble", "1@0.5 2@0.2"}) {
    EXPECT_THROW(Track(wrong, false), std::invalid_argument) << wrong;
  }
}

class AnimationTest : public test::WorldTest, public testing::WithParamInterface<int> {
 protected:
  AnimationTest() {
    fps = GetParam();
    // low holds the bone at 0 and far at 10, so the height is ten times the weight of far. The way
    // into hop names no state to come from, and its fade of 0 makes the change immediate.
    AddFile("Test.anim.yaml", R"(
clips:
  low: {seconds: 2, tracks: {Bone y: 0}}
  far: {tracks: {Bone y: 10}}
  hop: {once: true, seconds: 0.5, tracks: {Bone y: 0 2}}
blends: {go: {by: speed, clips: {low: 0, far: 1}}}
start: low
transitions:
  - {to: hop, when: hop, fade: 0}
  - {from: [hop], to: low, when: ended}
  - {from: [low], to: go, when: moving}
  - {from: [go], to: low, when: not moving}
)");
  }

  template <class T>
  Ref<T> Figure(const std::string& player) {
    return Make<T>("{" + player + ": {animations: Test}, children: [{name: Bone, at: [0, 1, 0]}]}");
  }
  // Poses first, then takes off the bone's rest height of 1, so the result is what the clips add.
  static float Lift(Animated& figure) {
    figure.Pose();
    return figure.object->Child("Bone")->Position().y - 1;
  }
};

TEST_P(AnimationTest, ACrossFadeBlendsIsNotRestartedAndEndsInItsState) {
  const auto figure = Figure<ClipPlayer>("ClipPlayer");
  figure->FadeToOverShare("far", 0.5f);
  Seconds(0.5);
  EXPECT_NEAR(Lift(*figure), 5, 0.01);
  // Asking again for the state already being faded to must change nothing. Had the nine-second
  // fade taken over, the bone would be far short of 10 half a second later.
  figure->FadeTo("far", 9);
  Seconds(0.5);
  EXPECT_NEAR(Lift(*figure), 10, 0.01);
  EXPECT_TRUE(figure->IsIn("far"));
  EXPECT_THROW(figure->Play("fat"), std::invalid_argument);
}

TEST_P(AnimationTest, AClipPlayedOnceEndsAndCanBePlayedAgain) {
  const auto figure = Figure<ClipPlayer>("ClipPlayer");
  figure->playOnce = true;
  Seconds(2.5);
  EXPECT_FALSE(figure->IsPlaying());
  // low has run out after its 2 seconds, so this fade starts it afresh even though it is the
  // current clip.
  figure->FadeTo("low");
  EXPECT_TRUE(figure->IsPlaying());
}

TEST_P(AnimationTest, ParametersDriveTransitionsAndBlends) {
  const auto figure = Figure<AnimationMachine>("AnimationMachine");
  figure->Fire("hop");
  Frames();
  EXPECT_TRUE(figure->IsIn("hop"));
  // hop lasts 0.5 seconds, so it ends within this second. A trigger that stayed set would start it
  // again from low.
  Seconds(1);
  EXPECT_TRUE(figure->IsIn("low")) << "the trigger is used up";

  figure->SetFlag("moving", true);
  // Easing towards 1 for a second with a time constant of 1 gives 1 - 1/e = 0.632 whatever the
  // frame rate, and a speed of 0.632 blends to a height of 6.32.
  for (int frame = 0; frame < fps; ++frame) {
    figure->EaseNumber("speed", 1, 1);
    Frames();
  }
  EXPECT_NEAR(Lift(*figure), 6.32, 0.01);
  figure->SetFlag("moving", false);
  Frames();
  EXPECT_TRUE(figure->IsIn("low"));
}

TEST_P(AnimationTest, CuesComeOnceALoopWhileUndrawnBonesRest) {
  const auto figure = Make<AnimationMachine>(R"(
AnimationMachine:
  animations: {start: a, clips: {a: {tracks: {Bone y: 4}, cues: {Bark: [0.4]}}}}
children: [{name: Bone}])");
  const auto barker = figure->object->Add<Barker>();
  Seconds(3);
  EXPECT_EQ(barker->barks, 3);
  // The cues have run for three seconds, yet the bone has not moved, as nothing has asked for it
  // to be drawn.
  EXPECT_EQ(figure->object->Child(0)->Position().y, 0);
  RunBeforeDrawHooks();
  EXPECT_EQ(figure->object->Child(0)->Position().y, 4);
}

TEST_P(AnimationTest, AHandReachesItsGoalAndLetsGo) {
  // The figure stands off the origin and is turned, so that mixing up world and local space would
  // show.
  const auto figure = Make<AnimationMachine>(R"(
use: Figures/People/Worker
at: [3, 0, 4]
turn: 70
AnimationMachine: {start: Walk}
HandEffectors: {leftHand: Grip}
children: [{name: Grip, at: [-0.1, 1.1, 0.35]}])");
  const auto hand = figure->object->Descendant("HandL");
  const auto grip = figure->object->Child("Grip");
  // The walk keeps moving the arm, so the hand is checked on the grip over several frames rather
  // than once.
  for (int frame = 0; frame < 10; ++frame) {
    Frames();
    figure->Pose();
    EXPECT_THAT(hand->Position(), IsNear(grip->Position(), 0.002));
  }
  // Five units ahead is out of reach. The hand is then measured in the figure's own space, where
  // its turn plays no part.
  grip->SetLocalPosition({-0.25f, 1.1f, 5});
  Frames();
  figure->Pose();
  EXPECT_NEAR(figure->object->ToLocal(hand->Position()).z, 0.5, 0.06) << "stretched towards a far goal";

  // Once its goal is gone the arm must go back to the walk, which carries the hand well below the
  // grip's 1.1.
  grip->Destroy();
  Frames(2);
  figure->Pose();
  EXPECT_LT(hand->Position().y, 0.85f);
}

INSTANTIATE_TEST_SUITE_P(Rates, AnimationTest, testing::Values(20, 60, 144));

using FigureTest = test::WorldTest;

TEST_F(FigureTest, AHintBendsTheElbowAndTheHeadFollowsTheGaze) {
  const auto figure = Make<AnimationMachine>("use: Figures/Person");
  Frames();
  figure->Limbs().Reach(Limb::RightHand, {0.25f, 1.1f, 0.3f}, 1);
  // The hint is high above the shoulder, so the elbow must rise over a hand whose goal is only at
  // 1.1.
  figure->Limbs().BendTowards(LimbJoint::RightElbow, {0.25f, 3, 0.15f}, 1);
  figure->Limbs().LookAt({10, 1.2f, 10}, {});
  figure->Pose();
  EXPECT_GT(figure->object->Descendant("ForearmR")->Position().y, 1.25f);
  EXPECT_NEAR(Heading(figure->object->Descendant("Head")->Forward()), 45, 1);
}

TEST_F(FigureTest, ASkinBendsItsOwnCopyWithTheNearestBone) {
  const auto skin = Make<Skin>(R"(
Skin:
  bones: [Root, Tip]
  softness: 0.1
  model: {tube: [[0, 0, 0], [0, 1, 0], [0, 2, 0]], radius: 0.05, far: {from: 1, box: [0.1, 2, 0.1], at: [0, 1, 0]}}
children: [{name: Root, children: [{name: Tip, at: [0, 1, 0], children: [{at: [0, 1, 0]}]}]}])");
  const auto camera = Make<Camera>("{at: [0, 0, -10], Camera: {}}");
  // Turning Tip by 90 degrees lays the upper half of the tube along z. It then reaches 1 in z and
  // only its radius above the joint, hence 1.05 in y.
  skin->bones[1]->SetLocalAngles({90, 0, 0});
  RunBeforeDrawHooks();
  ViewPlanner::InScene({.view = camera->CurrentView()}).AddScene();
  EXPECT_THAT(skin->mesh->boundsMax, IsNear(Vec3(0.05f, 1.05f, 1), 0.03));
  // The shared model keeps its straight height of 2, as other skins may use it.
  EXPECT_NEAR(skin->model->boundsMax.y, 2, 1e-3);
  ASSERT_TRUE(skin->model->far);
  // The far model is bent alike, in a copy of its own, and drawn in the bent mesh's place far off.
  ASSERT_TRUE(skin->mesh->far);
  EXPECT_NE(skin->mesh->far, skin->model->far);
  EXPECT_THAT(skin->mesh->far->boundsMax, IsNear(Vec3(0.05f, 1.05f, 1), 0.03));
  EXPECT_NEAR(skin->model->far->boundsMax.y, 2, 1e-3);
}

TEST_F(FigureTest, AMistakeInASetNamesItsLine) {
  AddFile("Wrong.anim.yaml", "clips: {walk: {}}\nstart: wlak");
  EXPECT_THAT([] { Load<AnimationSet>("Wrong"); },
              testing::ThrowsMessage<DataError>(testing::ContainsRegex("Wrong.anim.yaml:2.*\"walk\"")));
}

}  // namespace
}  // namespace engine
