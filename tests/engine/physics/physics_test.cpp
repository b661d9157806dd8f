/*
 * Lets small scenes written as YAML run through simulated time, then checks where bodies end up,
 * how fast they go and which hooks were called. The Bodies tests run at 20, 60 and 144 frames a
 * second over one shared floor, so the same numbers must come out whatever the frame length.
 * Trigger and collision hooks land in a ContactDiary, which Heard reads and empties between steps.
 * The ray tests need no passing time and stand in fixtures of their own, one of them in edit mode.
 */
#include "engine/model/mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/listeners.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rays.h"
#include "engine/physics/rigid_body.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Writes down the hooks that reach its object.
class ContactDiary : public Component, public TriggerListener, public CollisionListener {
 public:
  bool destroysVisitors = false;
  std::vector<std::string> lines;
  Vec3 impactVelocity{0};

 private:
  // The name is written down first, because other belongs to the object that may be destroyed on
  // the next line.
  void OnEntered(Collider& other) override {
    lines.push_back("+" + other.object->name);
    if (destroysVisitors) other.object->DestroyNow();
  }
  void OnLeft(Collider& other) override { lines.push_back("-" + other.object->name); }
  // The velocity is that of the latest collision alone, while lines gathers them all.
  void OnCollided(const Collision& collision) override {
    lines.push_back("!" + collision.other.object->name);
    impactVelocity = collision.relativeVelocity;
  }
};

/// Walks its object's character every frame.
class SteadyWalker : public Component {
 public:
  Vec3 velocity{0};

 private:
  void OnFrame() override { Get<CharacterController>()->Walk(velocity); }
};

COMPONENT(ContactDiary, Component, FIELDS(destroysVisitors));
COMPONENT(SteadyWalker, Component, FIELDS(velocity));

/// A floor at height 0, at the frame rate of the test's parameter.
class Bodies : public test::WorldTest, public testing::WithParamInterface<int> {
 protected:
  Bodies() {
    fps = GetParam();
    // The box is 2 high and centred at -1, so its top lies at 0.
    Make("{name: Floor, BoxCollider: {size: [900, 2, 900], center: [0, -1, 0]}}");
  }

  // Takes the lines and leaves the diary empty, so each check sees just what happened since the
  // one before.
  static std::vector<std::string> Heard(const Ref<Object>& listener) {
    return std::exchange(listener->Get<ContactDiary>()->lines, {});
  }
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, Bodies, testing::Values(20, 60, 144),
                         testing::PrintToStringParamName());

TEST_P(Bodies, ATriggerMeetsEveryKindOfVisitorOnceEachWay) {
  const Ref<Object> zone = Make("{name: Zone, BoxCollider: {size: 4, trigger: true}, ContactDiary: {}}");
  for (const std::string kind :
       {"SphereCollider: {trigger: true}", "CapsuleCollider: {}, RigidBody: {kinematic: true}",
        "BoxCollider: {}, RigidBody: {gravity: false}", "CharacterController: {}"}) {
    SCOPED_TRACE(kind);
    const Ref<Object> visitor = Make("{name: Visitor, at: [9, 1.1, 0], ContactDiary: {}, " + kind + "}");
    // The zone reaches 2 from its middle, so the visitor is outside at 9, inside at 1 and 0, and
    // outside again. The move from 1 to 0 must add no second entry.
    for (const float x : {9.f, 1.f, 0.f, 9.f}) {
      visitor->SetPosition({x, 1.1f, 0});
      Seconds(0.1);
    }
    EXPECT_THAT(Heard(zone), ElementsAre("+Visitor", "-Visitor"));
    EXPECT_THAT(Heard(visitor), ElementsAre("+Zone", "-Zone"));
    visitor->DestroyNow();
  }
}

TEST_P(Bodies, AppearingInsideEntersAndVanishingDoesNotLeave) {
  const Ref<Object> crate = Make("{name: Crate, at: [0, 0.5, 0], BoxCollider: {}, RigidBody: {}}");
  const Ref<Object> zone = Make("{active: false, BoxCollider: {size: 4, trigger: true}, ContactDiary: {}}");
  // Long enough for the crate to fall asleep while the zone is still inactive, so that the entry
  // below has to be found for a body that no longer moves.
  Seconds(3);
  ASSERT_TRUE(crate->Get<RigidBody>()->IsAsleep());
  zone->SetActive(true);
  Seconds(0.1);
  EXPECT_THAT(Heard(zone), ElementsAre("+Crate"));
  // Switching the collider off must write no "-Crate", switching it on must write a second
  // "+Crate", and destroying the crate must again write nothing.
  for (const bool enabled : {false, true}) {
    crate->Get<Collider>()->SetEnabled(enabled);
    Seconds(0.1);
  }
  crate->Destroy();
  Seconds(0.1);
  EXPECT_THAT(Heard(zone), ElementsAre("+Crate"));
}

TEST_P(Bodies, TriggersGoByShapeAndColliderNotByBoundsOrBody) {
  const Ref<Object> cart = Make(R"(
    at: [0, 5, -6]
    RigidBody: {gravity: false}
    children:
      - {name: Hull, BoxCollider: {}}
      - {name: Feeler, BoxCollider: {trigger: true}, ContactDiary: {}})");
  const Ref<Object> gate =
      Make("{name: Gate, at: [0, 5, 0], BoxCollider: {trigger: true}, ContactDiary: {}}");
  // Turned by 45 degrees, this slab has bounds that reach about 3.25 from its middle, to x = -0.25
  // and z = -5.75, and the cart starts inside them. The slab itself passes metres away at that
  // end, so Feeler must not hear of it.
  Make("{name: Aslant, at: [3, 5, -9], turn: 45, BoxCollider: {size: [0.2, 1, 9], trigger: true}}");
  // From z = -6 at 6 metres a second, the cart stands in the gate after one second.
  cart->Get<RigidBody>()->SetVelocity({0, 0, 6});
  Seconds(1);
  // Both colliders are told of, though they belong to one body.
  EXPECT_THAT(Heard(gate), UnorderedElementsAre("+Hull", "+Feeler"));
  EXPECT_THAT(Heard(cart->Child("Feeler")), ElementsAre("+Gate"));

  cart->Get<RigidBody>()->SetVelocity(Vec3(0));
  Seconds(0.1);
  // Lifted by 3, Feeler is clear of the gate, while Hull stays inside and the body has not moved.
  // Only the one collider may leave.
  cart->Child("Feeler")->SetLocalPosition({0, 3, 0});
  Seconds(0.1);
  EXPECT_THAT(Heard(gate), ElementsAre("-Feeler"));
}

TEST_P(Bodies, AHookMayDestroyWhatItMeets) {
  const Ref<Object> pit =
      Make("{BoxCollider: {size: 4, trigger: true}, ContactDiary: {destroysVisitors: true}}");
  const Ref<Object> cart =
      Make("{at: [0, 0.5, 0], RigidBody: {}, children: [{name: Part, BoxCollider: {}, repeat: {count: 3}}]}");
  // Each of the three parts is destroyed from within the hook that reports it; the others must
  // still be reported, and none may be left under the cart.
  Seconds(0.2);
  EXPECT_EQ(Heard(pit).size(), 3u);
  EXPECT_EQ(cart->ChildCount(), 0);
}

TEST_P(Bodies, ACollisionTellsTheBodyOnceAndGivesTheSpeedBeforeIt) {
  const Ref<Object> wall =
      Make("{name: Wall, at: [0, 5, 5], BoxCollider: {size: [9, 9, 1]}, ContactDiary: {}}");
  const Ref<Object> cart = Make(R"(
    {at: [0, 5, 0], RigidBody: {gravity: false}, ContactDiary: {},
     children: [{name: Bumper, BoxCollider: {}, each: [[-1, 0, 0], [1, 0, 0]]}]})");
  cart->Get<RigidBody>()->SetVelocity({0, 0, 8});
  Seconds(2);
  // Two bumpers strike at the same moment, yet the body hears of the wall once, and the wall hears
  // of the cart once.
  EXPECT_THAT(Heard(cart), ElementsAre("!Wall"));
  EXPECT_THAT(Heard(wall), ElementsAre("!Bumper"));
  // Seen from the cart, the wall comes on at 0 - 8 = -8. A velocity taken after the impact would
  // be near 0.
  EXPECT_NEAR(cart->Get<ContactDiary>()->impactVelocity.z, -8, 0.01f);
}

TEST_P(Bodies, LayersThatPassDoSoFromTheMomentOfTheChange) {
  Make("{at: [0, 1, 0], layer: $vehicleLayer, BoxCollider: {size: 2}}");
  const Ref<Object> log = Make("{at: [0, 2.5, 0], BoxCollider: {}, RigidBody: {}}");
  Seconds(3);
  // The box is 2 high, and half the log's height of 1 comes on top: 2 + 0.5. On the floor below it
  // is 0.5.
  EXPECT_NEAR(log->Position().y, 2.5f, 0.02f);
  log->SetLayer(LayerNamed("Fallen"));
  Seconds(2);
  EXPECT_NEAR(log->Position().y, 0.5f, 0.02f);
}

TEST_P(Bodies, ASleeperFallsWhenItsSupportGoes) {
  const Ref<Object> shelf = Make("{at: [0, 1, 0], BoxCollider: {size: 2}}");
  const Ref<Object> crate = Make("{at: [0, 2.5, 0], BoxCollider: {}, RigidBody: {}}");
  Seconds(3);
  // By now the crate has lain still for a while, so it has to be woken when the shelf goes, or it
  // would hang in the air at 2.5.
  shelf->SetActive(false);
  Seconds(2);
  EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
}

TEST_P(Bodies, PushesActByTheirMode) {
  // The ball's moment of inertia equals its mass, so forces and torques give the same numbers.
  for (const auto& [mode, gain] : {std::pair(PushMode::Force, 0.05f),
                                   {PushMode::Acceleration, 0.2f},
                                   {PushMode::Impulse, 2.5f},
                                   {PushMode::VelocityChange, 10.f}}) {
    // A solid ball's moment of inertia is 2/5 of its mass times the radius squared, and 0.4 *
    // 1.58114 * 1.58114 is 1.
    const Ref<Object> ball = Make(
        "{at: [0, 9, 0], SphereCollider: {radius: 1.58114}, RigidBody: {mass: 4, gravity: false, "
        "angularDrag: 0}}");
    const Ref<RigidBody> body = ball->Get<RigidBody>();
    // A push of 10 on a mass of 4, over one physics step of 0.02 s: Force gives 10 / 4 * 0.02 =
    // 0.05, Acceleration 10 * 0.02 = 0.2, Impulse 10 / 4 = 2.5 and VelocityChange 10. The gains
    // are the same at each frame rate, and a push must not act again in later steps.
    body->AddForce({10, 0, 0}, mode);
    body->AddTorque({0, 10, 0}, mode);
    Seconds(0.2);
    EXPECT_NEAR(body->Velocity().x, gain, 0.001f);
    EXPECT_NEAR(body->AngularVelocity().y, gain, 0.001f);
    ball->DestroyNow();
  }
}

TEST_P(Bodies, DragAndFrozenAxesHoldABodyBack) {
  const Ref<Object> ball =
      Make("{at: [0, 9, 0], SphereCollider: {}, RigidBody: {drag: 2, freezePosition: [0, 1, 0]}}");
  ball->Get<RigidBody>()->SetVelocity({10, 5, 0});
  Seconds(1);
  // A drag of 2 leaves exp(-2) of the speed after one second, about 1.35 of 10. The tolerance
  // allows for reckoning it in steps.
  EXPECT_NEAR(ball->Get<RigidBody>()->Velocity().x, 10 * std::exp(-2.f), 0.1f);
  // The frozen axis withstands both gravity and the upward speed of 5 given above.
  EXPECT_NEAR(ball->Position().y, 9, 0.001f);
}

TEST_P(Bodies, TurningABodyEveryFrameDoesNotSlowIt) {
  const Ref<Object> car = Make("{at: [0, 9, 0], BoxCollider: {}, RigidBody: {gravity: false}}");
  car->Get<RigidBody>()->SetVelocity({0, 0, 10});
  // As many frames as the frame rate make one second, in which 10 metres a second should cover 10
  // metres. Setting the angles must cost the car neither speed nor way.
  for (int frame = 0; frame < GetParam(); ++frame) {
    car->SetAngles({0, frame, 0});
    Frames();
  }
  EXPECT_NEAR(car->Position().z, 10, 0.25f);
}

TEST_P(Bodies, ANestedBodyRidesAlongOnlyWhileKinematic) {
  const Ref<Object> cart = Make(R"(
    {at: [0, 9, 0], BoxCollider: {}, RigidBody: {gravity: false}, children: [
      {name: Rider, at: [0, 0.6, 0], BoxCollider: {}, RigidBody: {kinematic: true}},
      {name: Loose, at: [5, 0, 0], BoxCollider: {}, RigidBody: {gravity: false}}]})");
  cart->Get<RigidBody>()->SetVelocity({0, 0, 2});
  Seconds(4);
  EXPECT_LT(Distance(cart->Position(), {0, 9, 8}), 0.1f);
  // Rider's top lies at 9 + 0.6 + 0.5 = 10.1, above the cart's at 9.5, so the ray meets it first
  // if its collider has come along to z = 8.
  EXPECT_EQ(CastRay({0, 20, 8}, -kUp).value().collider->object->name, "Rider");
  // A body that is not kinematic keeps its own place in the world, although its parent has moved 8
  // metres.
  EXPECT_LT(Distance(cart->Child("Loose")->Position(), {5, 9, 0}), 0.001f);
}

TEST_P(Bodies, ACharacterFallsStepsUpSlidesAlongWallsAndPushesNothing) {
  Make("{at: [0, 0, 53], BoxCollider: {size: [100, 0.5, 100]}}");
  Make("{at: [0, 1, 8], BoxCollider: {size: [100, 2, 0.05]}}");
  const Ref<Object> crate = Make("{at: [9, 1.25, 6.9], BoxCollider: {size: 2}, RigidBody: {}}");
  const Ref<Object> walker =
      Make("{at: [0, 1, 0], CharacterController: {center: [0, 1, 0]}, SteadyWalker: {velocity: [1, 50, 3]}}");
  Seconds(5);
  // The step begins at z = 3 and is 0.25 high. The wall's near face is at 8 - 0.025 = 7.975, and a
  // radius of 0.5 leaves the walker at 7.475, while x goes on at 1 a second. The upward 50 in its
  // velocity must not lift it.
  EXPECT_LT(Distance(walker->Position(), {5, 0.25f, 7.475f}), 0.05f);
  EXPECT_TRUE(walker->Get<CharacterController>()->IsGrounded());
  Seconds(5);
  // The crate's near face is at 9 - 1 = 8, so the walker stops half a metre before it, at 7.5.
  EXPECT_NEAR(walker->Position().x, 7.5f, 0.05f);
  EXPECT_NEAR(crate->Position().x, 9, 0.01f);

  walker->Get<SteadyWalker>()->velocity = {0, 0, -5};
  // SteadyWalker goes on calling Walk every frame, but a disabled controller must not move its
  // object.
  walker->Get<CharacterController>()->SetEnabled(false);
  Seconds(1);
  EXPECT_GT(walker->Position().z, 7);
}

TEST_P(Bodies, AMeshCarriesBodiesCharactersAndRays) {
  const auto slope = std::make_shared<Mesh>();
  slope->positions = {{-5, 0, 0}, {-5, 1, 10}, {5, 1, 10}, {5, 0, 0}};
  slope->indices = {0, 1, 2, 0, 2, 3};
  slope->Commit();
  // The doubled slope rises 2 over 20 metres, so its height is a tenth of z: 1 under the crate,
  // 1.5 at z = 15 where the walker gets in three seconds, and 0.5 under the ray at z = 5.
  Make("{scale: 2}")->Add<MeshCollider>()->SetMesh(slope);
  const Ref<Object> crate = Make("{at: [4, 2, 10], BoxCollider: {}, RigidBody: {}}");
  const Ref<Object> walker =
      Make("{CharacterController: {center: [0, 1, 0]}, SteadyWalker: {velocity: [0, 0, 5]}}");
  Seconds(3);
  EXPECT_NEAR(crate->Position().y, 1.5f, 0.05f);
  EXPECT_LT(Distance(walker->Position(), {0, 1.5f, 15}), 0.05f);
  EXPECT_NEAR(CastRay({-4, 9, 5}, -kUp).value().point.y, 0.5f, 0.001f);
}

// A wall of blocks laid end to end is one smooth face to what slides along it, yet its own ends still stop
// what meets them. The sleds keep their heading, as a vehicle on its tyres does, so a corner leads into every
// join.
TEST_P(Bodies, SlidesAlongBlocksLaidEndToEndAndStopsAtTheEnd) {
  Make(
      "{at: [2.5, 0.6, -10], children: [{BoxCollider: {size: [1, 2, 1.5], friction: 0}, "
      "repeat: {count: 40, step: [0, 0, 1.5]}}]}");
  const auto sled = [&](Vec3 at, float heading) {
    const Ref<Object> made =
        Make(fmt::format("{{at: [{}, {}, {}], turn: {}, BoxCollider: {{size: [1, 1, 2], friction: 0}}, "
                         "RigidBody: {{gravity: false, freezeRotation: [1, 1, 1]}}}}",
                         at.x, at.y, at.z, heading));
    made->Get<RigidBody>()->SetVelocity(made->Forward() * 8.f);
    return made;
  };
  for (const float heading : {5.f, 15.f, 30.f}) {
    SCOPED_TRACE(heading);
    const Ref<Object> glancing = sled({0, 0.6f, -8}, heading);
    Seconds(4);
    // Without friction the wall takes away only the speed that goes into it and leaves 8 *
    // cos(heading), about 6.9 at 30 degrees. A sled caught on a join would lose more.
    EXPECT_GT(glancing->Get<RigidBody>()->Velocity().z, 8 * std::cos(heading * kToRadians) - 0.1f);
    EXPECT_LT(glancing->Position().x, 1.5f);
    glancing->DestroyNow();
  }
  const Ref<Object> headOn = sled({2.5f, 0.6f, -20}, 0);
  Seconds(3);
  // The first block ends at -10 - 0.75 = -10.75, and half the sled's length puts its middle at
  // -11.75 when they touch.
  EXPECT_THAT(headOn->Position().z, testing::AllOf(testing::Gt(-13), testing::Lt(-11.7f)));
  EXPECT_LT(headOn->Get<RigidBody>()->Velocity().z, 0.5f);
}

class Rays : public test::WorldTest {};

TEST_F(Rays, HitTriggersSkipWhatTheyStartInAndSeeChangesAtOnce) {
  const Ref<Object> scene = Make(R"(
    children:
      - {name: Around, at: [300, 20, 0], CapsuleCollider: {radius: 1, height: 4}}
      - {name: Within, at: [300, 20, 0], BoxCollider: {size: 3}}
      - {name: Zone, at: [300, 10, 0], scale: 2, SphereCollider: {trigger: true}}
      - {name: Nothing, at: [300, 5, 0], scale: 0, BoxCollider: {}}
      - {name: Floor, layer: 10, BoxCollider: {size: [900, 2, 900], center: [0, -1, 0]}})");
  const Vec3 eye{300, 20, 0};
  // The direction is 3 long, yet distances are in metres: the zone's top is at 10 + 1 = 11, which
  // is 9 below the eye. Around and Within hold the eye and are skipped, and Nothing has no size to
  // hit.
  const std::vector<RayHit> hits = CastRayThrough(eye, {0, -3, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->object->name, "Zone");
  EXPECT_NEAR(hits[0].distance, 9, 0.01f);
  EXPECT_NEAR(hits[1].point.y, 0, 0.0001f);
  EXPECT_EQ(hits[1].normal, kUp);

  EXPECT_NEAR(CastRay(eye, -kUp, 99, LayerMask::Only(10)).value().distance, 20, 0.0001f);
  // The line ends at 12, one metre above the zone's top.
  EXPECT_FALSE(CastLine(eye, {300, 12, 0}));
  EXPECT_FALSE(CastRay(eye, Vec3(0)));
  // No time passes between these changes and the next ray. What remains on its way is Within,
  // moved down to -30, with its top at -30 + 1.5 = -28.5.
  scene->Child("Zone")->SetActive(false);
  scene->SetPosition({0, -50, 0});
  scene->Child("Around")->DestroyNow();
  EXPECT_NEAR(CastRay(eye, -kUp).value().point.y, -28.5f, 0.0001f);
  scene->SetActive(false);
  EXPECT_THAT(CastRayThrough(eye, -kUp), IsEmpty());
}

class RaysInTheEditor : public test::WorldTest {
 protected:
  RaysInTheEditor() : WorldTest(World::Mode::Edit) {}
};

TEST_F(RaysInTheEditor, FindTheGroundAlthoughNoHookRuns) {
  // Colliders must answer rays in edit mode too, where this one's top lies at 1.
  Make("{BoxCollider: {size: 2}}");
  EXPECT_NEAR(CastRay({0, 5, 0}, -kUp).value().point.y, 1, 0.0001f);
}

}  // namespace
}  // namespace engine
