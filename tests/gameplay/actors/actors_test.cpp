/*
 * Builds small scenes from YAML text, drives them with input, messages or plain time, and checks
 * what the actors have done by then. The tests share a fixture that lays flat ground; the dinosaur
 * tests that need a game rule extend it with one. In general Make returns the component or object
 * under test, Frames, Seconds or RunUntil moves the simulation on, and the expectations read
 * positions, animation states or logged lines. Input axes keep their value until they are set
 * again, so the order of steps within a test matters.
 */
#include "engine/anim/animation_machine.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/actors/ai_car.h"
#include "gameplay/actors/dance_people.h"
#include "gameplay/actors/dinosaur_car_contral.h"
#include "gameplay/actors/flyer.h"
#include "gameplay/actors/helicopter.h"
#include "gameplay/actors/limb_pins.h"
#include "gameplay/actors/make_positions.h"
#include "gameplay/actors/player.h"
#include "gameplay/actors/police_contral.h"
#include "gameplay/actors/seated_figure.h"
#include "gameplay/actors/steering.h"
#include "gameplay/actors/steering_agent.h"
#include "gameplay/actors/vehicle_controller.h"
#include "gameplay/actors/wandering_dinosaur.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/world/developer_scripts.h"
#include "gameplay/world/road_point.h"
#include "shell/messages/notification_center.h"
#include "support/world_test.h"

namespace gameplay {
namespace {

using engine::AnimationMachine;
using engine::Object;
using engine::Ref;
using engine::Vec3;
using test::IsNear;

// Gives each actor test a ground to stand on and a way to measure distances along it.
class ActorsTest : public test::WorldTest {
 protected:
  // The box is 2 high and centred at -1, so its top lies at height 0, and the heights expected in
  // the tests count from there.
  ActorsTest() { Make("{layer: 10, BoxCollider: {size: [400, 2, 400], center: [0, -1, 0]}}"); }

  // The difference is flattened before its length is taken, so bobbing or climbing does not count
  // as distance travelled.
  static float FlatDistance(const Object& object, Vec3 point) {
    return engine::Length(engine::Flat(object.Position() - point));
  }
};

// The expected forces are the desired velocity less the present one. Seeking (0, 3, 4) wants (0,
// 6, 8) at top speed; minus (1, 0, 0) and without its height that is (-1, 0, 8). Fleeing keeps the
// height, but its reach is measured on the flat: the target 18 away in z is fled from although it
// is 30 away in all, while the one at 21 is ignored.
TEST_F(ActorsTest, SteeringForces) {
  // The agent is 1 above the ground and moves at (1, 0, 0), with a top speed of 10.
  const struct {
    const char* behaviour;
    const char* target;
    Vec3 force;
  } cases[] = {
      {"SteeringForSeek: {target: T}", "0, 3, 4", {-1, 0, 8}},
      {"SteeringForFlee: {target: T}", "0, 24, 18", {-1, -8, -6}},
      {"SteeringForFlee: {target: T}", "0, 0, 21", {0, 0, 0}},
      {"SteeringForArrive: {target: T, slowDownDistance: 4}", "0, 9, 5", {-1, 0, 10}},
      {"SteeringForArrive: {target: T, slowDownDistance: 4}", "0, 9, 4", {-2, 0, 4}},
      {"SteeringForWander: {wanderRadius: 2}", "0, 0, 0", {6.071f, 0, 7.071f}},
      {"SteeringForCollisionAvoidance: {avoidanceForce: 500, MAX_SEE_AHEAD: 20}", "2, 0.1, 0.2", {0, 0, -20}},
      {"SteeringForCollisionAvoidance: {avoidanceForce: 500}", "2, 0.1, 0.2", {0, 0, 0}},
  };
  // Arrival at a flat distance of 5, beyond slowDownDistance, seeks at full speed. At exactly 4 it
  // already slows: the offset (0, 0, 4) less the velocity is the desired velocity, and the
  // velocity is taken off once more, giving (-2, 0, 4). The wander force is 10 along the diagonal,
  // 7.071 on each axis, less 1 in x. The two avoidance cases differ only in MAX_SEE_AHEAD, so the
  // second shows that the default look-ahead falls short of the box.
  for (const auto& c : cases) {
    // T is a child of the agent, so the target numbers in the table are offsets from the agent,
    // not places in the world.
    const auto steering =
        Make<Steering>(fmt::format("{{at: [0, 1, 0], Vehicle: {{velocity: [1, 0, 0]}}, {}, children: "
                                   "[{{name: T, at: [{}], BoxCollider: {{}}}}]}}",
                                   c.behaviour, c.target));
    Frames();
    EXPECT_THAT(steering->Force(), IsNear(c.force, 0.01)) << c.behaviour << " " << c.target;
    // Destroying the agent takes T and its collider along, so the next case has only its own box
    // to avoid.
    steering->object->DestroyNow();
  }
}

// The bounds work both ways: above 2 proves that the leader really wanders, below 8 that it is
// held near its start over three minutes. The sheep has to keep its offset of 20 throughout, which
// two animals wandering independently would soon lose.
TEST_F(ActorsTest, AHerdSharesOneAccelerationAndStaysNearItsPlace) {
  const auto leader = Make<AILocomotion>("use: Figures/Actors/WanderingAnimal");
  const auto sheep = Make("{use: Figures/Actors/HerdAnimal, at: [20, 0, 0]}");
  float farthest = 0;
  for (int second = 0; second < 180; ++second) {
    // The distance is sampled once a second, so a brief excursion between two samples goes
    // unnoticed.
    Seconds(1);
    farthest = std::max(farthest, FlatDistance(*leader->object, Vec3(0)));
  }
  EXPECT_THAT(farthest, testing::AllOf(testing::Gt(2), testing::Lt(8)));
  EXPECT_THAT(sheep->Position() - leader->object->Position(), IsNear(Vec3(20, 0, 0), 0.1));
  EXPECT_TRUE(sheep->Get<engine::ClipPlayer>()->IsIn("walk"));
}

// The call comes at an unpredictable time, hence the generous limit of 900. The clip is checked at
// the moment the sound plays, to show that calling does not interrupt the idling.
TEST_F(ActorsTest, AGrazingAnimalGoesOnIdlingAndSometimesCalls) {
  const auto cow = Make("use: Figures/Actors/GrazingAnimal");
  EXPECT_TRUE(RunUntil([&] { return cow->Get<engine::AudioSource>()->IsPlaying(); }, 900));
  EXPECT_TRUE(cow->Get<engine::ClipPlayer>()->IsPlaying());
}

// The car starts at z 10 and is near z 30 after 2 seconds, so it covers 10 a second. The longest
// side of the route, 60, then takes about 6, which fits the limit of 7 for each point. The list of
// points runs past Point4 to Point1, so it also covers the closing of the loop.
TEST_F(ActorsTest, ATrafficCarKeepsToItsRoute) {
  for (const int rate : {20, 60, 144}) {
    // The same drive is repeated at three frame rates, so that steering or speed that depends on
    // the length of a frame shows up.
    fps = rate;
    const auto car = Make<AICar>(R"(
children:
  - {use: Figures/Actors/TrafficRoute, with: {points: [[0, 0], [0, 60], [40, 60], [40, 0]]}}
  - {use: Figures/Actors/TrafficCar, at: [0, 0, 10], AICar: {point: Route/Point2}})");
    Seconds(2);
    EXPECT_NEAR(car->object->Position().z, 30, 0.5) << rate;
    for (const char* point : {"Point3", "Point4", "Point1", "Point2", "Point3"}) {
      EXPECT_TRUE(RunUntil([&] { return car->point->object->name == point; }, 7)) << point << " " << rate;
    }
    EXPECT_NEAR(car->object->Position().y, 0, 0.1);
    // The car is only a child of what was made. Destroying the root removes the route as well, so
    // the next rate starts without a second set of points.
    car->object->Root()->DestroyNow();
  }
}

// Either officer may be the one who aims, so the test reads policenum and derives the expectations
// from it instead of fixing one outcome. Whoever aims has the active gun, and the other one walks.
TEST_F(ActorsTest, OneOfficerAimsAndTheOtherWalksWhenTold) {
  const auto police = Make<PoliceContral>("use: Figures/Actors/PolicePair");
  // A frame passes before the message is posted, so the pair has had the chance to start.
  Frames();
  shell::Hub()->PostNotification(police, "movePosition");
  Frames();
  const bool firstAims = police->policenum == 1;
  EXPECT_EQ(police->gun1->IsActive(), firstAims);
  EXPECT_EQ(police->gun2->IsActive(), !firstAims);
  EXPECT_TRUE(police->police1->Get<AnimationMachine>()->IsIn(firstAims ? "aiming" : "Walk"));
  EXPECT_TRUE(police->police2->Get<AnimationMachine>()->IsIn(firstAims ? "Walk" : "aiming"));
}

// Adds a game rule and a dinosaur to the ground. Members are built in the order of their
// declaration after the base constructor, so the ground lies ready and the rule is already the
// remembered one when the dinosaur is made. Keep that order when adding members.
class DinosaurTest : public ActorsTest {
 protected:
  // The rule is inactive: only its fields matter here.
  Ref<CarParkGameRule> rule = engine::Remembered<CarParkGameRule>() =
      Make<CarParkGameRule>("{active: false, CarParkGameRule: {}}");
  Ref<Object> dinosaur = Make("use: Figures/Steered/Dinosaur5");
};

// The first case shows that nothing moves unless the rule allows steering. Forward input has a
// dead zone: 0.2 does nothing while 0.21 gives 3 in a second. Backward input has none that large,
// as -0.05 already gives -3. Sideways, 0.1 is ignored and 0.5 turns it by 55 degrees on the spot.
TEST_F(DinosaurTest, TheJoystickSteersIt) {
  const struct {
    bool steerable;
    float vertical, horizontal, ahead, heading;
  } cases[] = {
      {false, 1, 1, 0, 0},   {true, 0.2f, 0.1f, 0, 0}, {true, 0.21f, 0, 3, 0},
      {true, 1, 0, 6.75, 0}, {true, -0.05f, 0, -3, 0}, {true, 0, 0.5f, 0, 55},
  };
  for (const auto& c : cases) {
    // Each case starts again from the origin and heading 0, so the distances and headings do not
    // add up from case to case.
    dinosaur->SetPose(Vec3(0), engine::kNoRotation);
    rule->isDinosaurState = c.steerable;
    engine::Input().screenAxes.Set("VerticalAni", c.vertical);
    engine::Input().screenAxes.Set("HorizontalAni", c.horizontal);
    Seconds(1);
    EXPECT_NEAR(dinosaur->Position().z, c.ahead, 0.05) << c.vertical;
    EXPECT_NEAR(engine::Heading(dinosaur->Forward()), c.heading, 0.1) << c.horizontal;
  }
  // This goes on from the last case: the heading is still 55 and the horizontal axis still 0.5.
  // Half a second of backing up turns it the other way by 27.5, which leaves 27.5.
  engine::Input().screenAxes.Set("VerticalAni", -1);
  Seconds(0.5);
  EXPECT_NEAR(engine::Heading(dinosaur->Forward()), 27.5, 0.1) << "mirrored while backing up";
}

// The seat is the car's own position at x 10. After 3.2 seconds the dinosaur is near 13, so
// reaching the seat does not stop it by itself.
TEST_F(DinosaurTest, OnceFedItWalksToTheSeatAndOnPastIt) {
  const auto car =
      Make("{at: [10, 0, 0], DinosaurCarContral: {DinosaurPosition: .}, CarController: {enabled: false}}");
  // The car is given to the rule before the AI is switched on, so the AI has it from its first
  // step.
  rule->userCar = car->Get<engine::CarController>();
  dinosaur->Get<DinosaurAI>()->SetEnabled(true);
  Seconds(3.2);
  EXPECT_NEAR(dinosaur->Position().x, 13, 0.3);

  // Switching the character controller off stands for being seated. The animator's speed value
  // then has to fall to 0 within the second, or the legs would go on walking.
  dinosaur->Get<engine::CharacterController>()->SetEnabled(false);
  Seconds(1);
  EXPECT_NEAR(dinosaur->Get<AnimationMachine>()->Value("speed"), 0, 0.01) << "seated, it rests its legs";
}

// The vehicle waits first at 30, inside the wake distance of 40, and then at 90, outside it. An
// awake dinosaur covers 6 in 2 seconds; a sleeping one must not move at all, hence the exact
// comparison at the end.
TEST_F(ActorsTest, DinosaursRoamOnlyWhileTheVehicleIsNear) {
  const auto range = Make<MakePositions>("{use: Figures/Actors/DinosaurRange, with: {count: 9, wake: 40}}");
  const auto vehicle = Make(
      "{name: CarMainTrigger, at: [30, 1, 0], RigidBody: {kinematic: true}, BoxCollider: {trigger: true}}");
  Frames(2);
  ASSERT_EQ(range->npcs.size(), range->positions.size());
  const Ref<Object> first = range->npcs[0];
  const Vec3 start = first->Position();
  Seconds(2);
  EXPECT_NEAR(FlatDistance(*first, start), 6, 0.3);

  vehicle->SetPosition({90, 1, 0});
  // These frames let the departure be noticed before the resting place is read; otherwise the last
  // steps would count as movement.
  Frames(2);
  const Vec3 left = first->Position();
  Seconds(2);
  EXPECT_EQ(first->Position(), left);
}

// The goal is copied before waiting, because pos is replaced on arrival. Once it has changed, the
// flyer must be within 0.1 of the old goal, which shows that it does not turn off early.
TEST_F(ActorsTest, AFlyerGoesFromPointToPoint) {
  const auto flyer = Make<QuetzalcoatlusBehavior>("use: Figures/Actors/CirclingFlyer");
  for (int leg = 0; leg < 3; ++leg) {
    Frames();
    const Vec3 goal = flyer->pos;
    ASSERT_TRUE(RunUntil([&] { return flyer->pos != goal; }, 15));
    EXPECT_THAT(flyer->object->Position(), IsNear(goal, 0.1));
  }
}

// From x 5 the passenger stays where it is and heads for index 3, at (2, 0, 0), skipping the way
// round. From x -5 it is put on the first point, (-3, 0, 6), at once. Both are checked without a
// frame in between, so WalkToTarget itself must make the choice. At the end the passenger has
// climbed and switches itself off.
TEST_F(ActorsTest, APassengerBoardsFromEitherSide) {
  const auto path = Make("children: [{each: [[-3, 6], [3, 6], [3, 0], [2, 0], [0, 0]]}]")->Children();
  for (const auto& [x, firstPoint] : {std::pair{5, 3}, {-5, 0}}) {
    const auto passenger =
        Make<DancePeople>(fmt::format("{{use: Figures/Actors/Passenger, at: [{}, 0.2, 0]}}", x));
    Frames();
    EXPECT_TRUE(passenger->Get<AnimationMachine>()->IsIn("dance"));
    passenger->WalkToTarget(path);
    EXPECT_EQ(passenger->nowPoint, firstPoint);
    EXPECT_THAT(passenger->object->Position(),
                IsNear(firstPoint == 0 ? Vec3(-3, 0, 6) : Vec3(5, 0.2f, 0), 0.01));
    ASSERT_TRUE(RunUntil([&] { return !passenger->object->IsActive(); }, 20));
    EXPECT_TRUE(passenger->Get<AnimationMachine>()->IsIn("UphillWalk"));
    EXPECT_GT(passenger->object->Position().y, 0.9f);
  }
}

// Two seconds of full backward input move the player 12 back, 6 a second. The body is turned to
// face that way, so the ordinary walk is played rather than a step backwards.
TEST_F(ActorsTest, APlayerOnFootTurnsRoundToWalkBackwards) {
  const auto player = Make<Player>(R"(
CharacterController: {center: [0, 1, 0]}
Player: {animator: Body, body: Body}
children: [{name: Body, use: Figures/Person}])");
  engine::Input().virtualAxes.Set("Vertical", -1);
  Seconds(2);
  EXPECT_THAT(player->object->Position(), IsNear(Vec3(0, 0, -12), 0.1));
  EXPECT_THAT(player->body->Forward(), IsNear(-engine::kForward, 0.01));
  EXPECT_TRUE(player->animator->IsIn("Walk"));
}

// The hand's weight is 0.4 after 0.2 seconds; at that rate it is full after 0.5, so 0.6 in all is
// enough to reach the target. The foot is already on the step at the first check. Once its entry
// is off, it drops from 0.4 back to about 0.1, while the hand stays pinned.
TEST_F(ActorsTest, PinsEaseInAndAnEntrySwitchedOffFreesItsLimb) {
  const auto pins = Make<AnimatorIKControl>(R"(
use: Figures/Person
AnimatorIKControl: {animator: ., iKConfigures: [{ikActive: true, targetIk: LeftFoot, targetTransform: Step}]}
SetIKPosition: {animator: ., target: Step, type: RightHand, offset: [0.3, 0.8, 0]}
children: [{name: Step, at: [-0.1, 0.4, 0.3]}])");
  // The figure is posed anew before each reading, so the bones show the pins as they are at that
  // moment.
  const auto at = [&](const char* bone) {
    pins->animator->Pose();
    return pins->object->Descendant(bone)->Position();
  };
  Seconds(0.2);
  EXPECT_THAT(at("FootL"), IsNear(Vec3(-0.1f, 0.4f, 0.3f), 0.002));
  EXPECT_NEAR(pins->Get<SetIKPosition>()->weight, 0.4, 0.01);
  pins->iKConfigures[0].ikActive = false;
  Seconds(0.4);
  EXPECT_NEAR(at("FootL").y, 0.1, 0.02);
  // The hand's goal is the step plus the offset: (-0.1 + 0.3, 0.4 + 0.8, 0.3).
  EXPECT_THAT(at("HandR"), IsNear(Vec3(0.2f, 1.2f, 0.3f), 0.002));
}

// Equal x and z of the point looked at mean a heading of 45 degrees. The whistle is the third of
// the clips, after two mumbles. When the look is over, the target must be back under its former
// parent and at its saved local position, or the next look would start from the wrong place.
TEST_F(ActorsTest, ASeatedFigureLooksAtSomeoneWhistlesAndLooksBack) {
  const auto look = Make<LookAtIk>(R"(
use: Figures/Person
AudioSource: {}
OrcSounds: {clips: [Sounds/Mumble, Sounds/Mumble, Sounds/Whistle]}
OrcSitIK: {animator: ., lookTargetPosition: Look, orcSounds: .}
children: [{name: Look, at: [0, 2, 5], LookAtIk: {ik: ..}}])");
  Frames();
  look->lookNPC({5, 0, 5});
  Seconds(2.1);
  look->ik->animator->Pose();
  EXPECT_NEAR(engine::Heading(look->ik->object->Descendant("Head")->Forward()), 45, 2);
  EXPECT_EQ(look->ik->orcSounds->audioSource->clip->name, "Whistle");
  Seconds(4.1);
  EXPECT_EQ(look->object->Parent(), look->parentOld);
  EXPECT_THAT(look->object->LocalPosition(), IsNear(Vec3(0, 2, 5), 1e-3));
}

// Full throttle without a rider must leave the cart standing; only isCanUse lets it go. The two
// wheels at the back drive. The fifth, blank wheel entry lies beyond NumWheels and must do no
// harm, and the empty e-brake name must not be reported as an invalid button.
TEST_F(ActorsTest, AWheelVehicleDrivesOnlyWithARiderAndKeepsItsLimit) {
  const auto cart = Make<VehicleController>(R"(
RigidBody: {mass: 400}
BoxCollider: {size: [1.5, 0.5, 3], center: [0, 0.8, 0]}
VehicleController:
  {NumWheels: 4, EBrakeButtonName: "", SteeringAxisName: "", LimitHorizontalVelocity: true, MaxHorizontalVelocity: 5,
   Wheels: [{Collider: W1, Torque: 400, HasTorque: true}, {Collider: W2, Torque: 400, HasTorque: true},
            {Collider: W3}, {Collider: W4}, {}]}
children: [{name: "W${n}", each: [[-1, 0.5, -1], [1, 0.5, -1], [-1, 0.5, 1], [1, 0.5, 1]], WheelCollider: {}}])");
  engine::Input().virtualAxes.Set("Vertical", 1);
  Seconds(1);
  EXPECT_TRUE(cart->OnGround());
  EXPECT_NEAR(cart->object->Position().z, 0, 0.01);
  cart->isCanUse = true;
  Seconds(4);
  EXPECT_NEAR(cart->currentVelocity.z, 5, 0.2);
  EXPECT_EQ(Logged("e-brake"), 0);
}

// The four lines are distinct complaints, each logged exactly once, and the last sums up the
// others. They are read before a frame has run, so the checks take place while the cart is being
// made.
TEST_F(ActorsTest, AFaultyWheelVehicleSaysWhyAndStaysInert) {
  const auto cart = Make<VehicleController>(
      "{name: Cart, RigidBody: {}, VehicleController: {NumWheels: 1, EBrakeButtonName: Skid}}");
  EXPECT_FALSE(cart->IsInitialized());
  for (const char* line : {"Cart's e-brake button (Skid) is not a valid button name.",
                           "Cart's wheel #1 does not have a wheel collider.",
                           "Cart has a throttle axis but no wheels with torque.",
                           "There were problems initializing Cart. This class will not run."}) {
    EXPECT_EQ(Logged(std::string("VehicleController: ") + line), 1) << line;
  }
  // Updates of the uninitialised cart only have to pass without trouble, although it has no wheel
  // to work with.
  Frames(2);
}

// On this axis -1 means up. After 3 seconds the helicopter still counts as landed, since the rotor
// has to gain speed first; 3 more take it above 10 with the rotor at 2000. Reversing the axis
// brings it back to Land.
TEST_F(ActorsTest, AHelicopterSpinsUpClimbsAndLands) {
  const auto helicopter =
      Make<Helicopter>("{use: Figures/Actors/Helicopter, at: [0, 0.06, 0], with: {flyable: true, power: 0}}");
  engine::Input().virtualAxes.Set("LeftVertical", -1);
  Seconds(3);
  EXPECT_EQ(helicopter->state, Helicopter::HelicoperState::Land);
  Seconds(3);
  EXPECT_GT(helicopter->object->Position().y, 10);
  EXPECT_EQ(helicopter->object->GetInChildren<Airscrew>()->nowSpeed, 2000);
  engine::Input().virtualAxes.Set("LeftVertical", 1);
  EXPECT_TRUE(RunUntil([&] { return helicopter->state == Helicopter::HelicoperState::Land; }));
}

// Snow ends half a unit along x and half a unit up from Eye, and Loose is no longer a child of the
// scene.
TEST_F(ActorsTest, SceneHelpersFollowTheirTargets) {
  const auto scene = Make(R"(
children:
  - {name: Eye, at: [1, 2, 3], turn: [20, 90, 0], Camera: {}}
  - {name: Fixed, FixToTarget: {target: Eye}}
  - {name: Snow, SnowCtrl: {}}
  - {name: Door, MeshRenderer: {}, ColorDoor: {}, ShowFPS: {}, GetColorData: {nowColor: [1, 0.5, 0, 0]}}
  - {name: Loose, SetParent: {}})");
  Seconds(1);
  EXPECT_THAT(scene->Child("Fixed")->Forward(), IsNear(scene->Child("Eye")->Forward(), 1e-4));
  EXPECT_THAT(scene->Child("Snow")->Position(), IsNear(Vec3(1.5f, 2.5f, 3), 1e-4));
  EXPECT_FALSE(scene->Child("Loose"));
  EXPECT_NEAR(scene->GetInChildren<ShowFPS>()->currFPS, fps, 2.5);
  scene->Child("Door")->Send("GetColor");
  // 0.5 times 255 is 127.5, which is cut to 127, not rounded. The alpha is written as 255 although
  // the colour's own is 0.
  EXPECT_EQ(scene->GetInChildren<GetColorData>()->colordata, "255,127,0,255");
}

}  // namespace
}  // namespace gameplay
