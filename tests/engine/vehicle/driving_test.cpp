/*
 * Whole vehicles are driven over simple ground by held pedals and steering, and the way they move
 * is checked against bounds. Start empties the scene, lays the plain, places a chassis and lets it
 * settle. Drive then holds the inputs for a time and gathers the extremes of the ride in seen,
 * which the tests read afterwards. Each test runs at 20, 60 and 144 frames a second, so the bounds
 * have to hold whatever the frame rate. Speeds on the controller are in km/h, those of the body in
 * metres a second.
 */
#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/car_controller.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr const char* kChassis[] = {"Flatbed", "Bus", "Lorry"};

/// A vehicle on a wide plain, at the frame rate of the test's parameter.
class Driving : public test::WorldTest, public testing::WithParamInterface<int> {
 protected:
  Driving() { fps = GetParam(); }

  /// Clears the scene. A positive slope climbs along +z.
  void Start(std::string_view chassis, float slope = 0) {
    // The roots are copied into a vector first, because destroying one changes the list being
    // walked. A trailer that a test has unhitched is a root as well and goes with them.
    for (Object* root : std::vector(RootObjects())) root->DestroyNow();
    // The box is 2 thick with its centre at -1, so its top passes through the origin at height 0.
    // The vehicle gets the same turn and so starts flat on it.
    Make(fmt::format("{{turn: [{}, 0, 0], BoxCollider: {{size: [2000, 2, 2000], center: [0, -1, 0]}}}}",
                     -slope));
    vehicle = Make(fmt::format("{{use: Vehicles/Chassis/{}, turn: [{}, 0, 0]}}", chassis, -slope));
    body = vehicle->Get<RigidBody>();
    car = vehicle->Get<CarController>();
    // Null for a chassis without a trailer, so tests that run over all of them check it before
    // use.
    trailer = vehicle->Child("Trailer");
    // Half a second for the springs to settle. Drive reads car and vehicle, so both must be set by
    // now, and seen is cleared afterwards to keep the settling out of the results.
    Drive(0, 0, 0.5f);
    seen = {};
  }

  // Sets all three inputs on every call, and they stay held until the next one.
  void Drive(float gas, float steer, float seconds, float brake = 0) {
    Input().virtualAxes.Set("Vertical", gas);
    Input().virtualAxes.Set("Horizontal", steer);
    Input().screenAxes.Set("Jump", brake);
    // Time is rounded to whole frames: 0.05 seconds is 1 frame at 20 a second, 3 at 60 and 7 at
    // 144.
    for (int left = RoundToInt(seconds * static_cast<float>(fps)); left > 0; --left) {
      Frames();
      seen.topSpeed = std::max(seen.topSpeed, car->speed);
      // The height of the unit vector to the right is the sine of the lean. Without its sign, a
      // lean to either side counts.
      seen.roll = std::max(seen.roll, std::asin(std::abs(vehicle->Right().y)) * kToDegrees);
      seen.min = glm::min(seen.min, vehicle->Position());
      seen.max = glm::max(seen.max, vehicle->Position());
    }
  }
  void Brake(float seconds) { Drive(0, 0, seconds, 1); }

  void Wall(Vec3 at, Vec3 size, float yaw = 0) {
    Make(fmt::format("{{at: [{}, {}, {}], turn: {}, BoxCollider: {{size: [{}, {}, {}]}}}}", at.x, at.y, at.z,
                     yaw, size.x, size.y, size.z));
  }

  float Speed() const { return Length(body->Velocity()); }
  // Signed, in degrees: positive after a right turn forwards, near zero in line. Needs a trailer.
  float HitchAngle() const {
    return AngleDifference(Heading(trailer->Forward()), Heading(vehicle->Forward()));
  }
  // How far the coupling point on the trailer is from the one on the vehicle; zero for a joint
  // that holds perfectly.
  float HitchGap() const {
    return Distance(trailer->ToWorld({0, 1.1f, 0}), vehicle->ToWorld({0, 1.1f, -1.85f}));
  }

  Ref<Object> vehicle;
  Ref<Object> trailer;
  Ref<RigidBody> body;
  Ref<CarController> car;
  // The bounds start at the origin, where the vehicle starts too, so they take in its starting
  // place.
  struct {
    float topSpeed = 0;
    float roll = 0;
    Vec3 min{0};
    Vec3 max{0};
  } seen;
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, Driving, testing::Values(20, 60, 144),
                         testing::PrintToStringParamName());

TEST_P(Driving, DrivesOffTurnsBrakesReversesAndStands) {
  for (const char* chassis : kChassis) {
    SCOPED_TRACE(chassis);
    Start(chassis);
    EXPECT_NEAR(vehicle->Position().y, 0, 0.02f) << "it rests as it was built";
    car->maxspeed = 60;
    Drive(1, 0, 1);
    EXPECT_THAT(car->speed, testing::AllOf(testing::Gt(6), testing::Lt(12)))
        << "it is heavy, but not sluggish";
    Drive(1, 0, 11);
    EXPECT_GT(car->speed, 59.5f);
    EXPECT_EQ(car->gearbox.Gear(), car->gearbox.gears);
    EXPECT_NEAR(vehicle->Position().x, 0, 0.2f);

    // Ends on a turn to the right, so the yaw rate below must be positive.
    for (const float steer : {1, -1, 1}) Drive(1, steer, 3);
    EXPECT_GT(body->AngularVelocity().y, 0.15f) << "it steers to the right";
    // Yaw rate times speed is the sideways acceleration, which is why it can be held against
    // cornering.
    EXPECT_LT(body->AngularVelocity().y * Speed(), car->cornering * 1.1f) << "and less at speed";
    EXPECT_THAT(seen.roll, testing::AllOf(testing::Gt(1), testing::Lt(8)));
    EXPECT_LT(seen.topSpeed, 60.3f);

    Brake(4);
    EXPECT_LT(car->speed, 0.5f);
    Drive(-1, 0, 2);
    EXPECT_LT(body->LocalVelocity().z, -2.5f);
    Brake(3);
    EXPECT_LT(Speed(), 0.01f);
  }
}

TEST_P(Driving, ATapNudgesAndAShortPressStopsSoon) {
  for (const char* chassis : kChassis) {
    SCOPED_TRACE(chassis);
    Start(chassis);
    Drive(1, 0, 0.3f);
    Drive(0, 0, 2);
    // The run starts at z = 0, so the position is itself the way gone, in metres.
    const float nudge = vehicle->Position().z;
    EXPECT_THAT(nudge, testing::AllOf(testing::Gt(0.01f), testing::Lt(0.12f)));
    // A second's press moves it a couple of metres all told: a bay is crept into, not overshot.
    Drive(1, 0, 1);
    Drive(0, 0, 4);
    const float crept = vehicle->Position().z - nudge;
    EXPECT_THAT(crept, testing::AllOf(testing::Gt(1), testing::Lt(3.5f)));
    EXPECT_LT(Speed(), 0.01f);
  }
}

// A longer hold goes a little further each time: no tenth of a second more leaps ahead, so a bay can be
// landed.
TEST_P(Driving, TheWayGoneGrowsSmoothlyWithTheHold) {
  struct Hold {
    float seconds, least, most;
  };
  // Seconds held, then the least and the most metres gone once it has rolled to a stand.
  constexpr Hold kHolds[] = {
      {0.3f, 0.01f, 0.15f}, {0.5f, 0.15f, 0.5f}, {0.8f, 0.6f, 1.5f}, {1.0f, 1.2f, 3.f}, {1.2f, 2.2f, 4.f}};
  for (const char* chassis : kChassis) {
    SCOPED_TRACE(chassis);
    float before = 0;
    float step = 0;
    for (const Hold& hold : kHolds) {
      SCOPED_TRACE(hold.seconds);
      Start(chassis);
      Drive(1, 0, hold.seconds);
      Drive(0, 0, 5);
      const float gone = vehicle->Position().z;
      EXPECT_THAT(gone, testing::AllOf(testing::Gt(hold.least), testing::Lt(hold.most)));
      EXPECT_LT(Speed(), 0.01f);
      // Only the last two steps are both a fifth of a second long and can be compared. If 0.8
      // seconds gave 1 metre and 1.0 gave 2, then 1.2 must stay under 4.
      if (hold.seconds > 1.1f) {
        EXPECT_LT(gone - before, 2 * step)
            << "the fifth of a second more goes not much further than the last";
      }
      // Kept for the next hold, so it must be set after the check that reads the old one.
      step = gone - before;
      before = gone;
    }
  }
}

TEST_P(Driving, BacksUpMoreGentlyAndSlowerThanItPullsAway) {
  for (const char* chassis : kChassis) {
    SCOPED_TRACE(chassis);
    // Starts afresh each time and gives the speed after one second and the highest in eight. The
    // controller's speed counts up in reverse as well, so one maximum serves both ways.
    const auto pull = [&](float gas) {
      Start(chassis);
      Drive(gas, 0, 1);
      const float afterASecond = car->speed;
      Drive(gas, 0, 7);
      return std::pair(afterASecond, seen.topSpeed);
    };
    const auto [forwardSoon, forwardTop] = pull(1);
    // The reverse run comes last, because the position checked next is the one it leaves behind.
    const auto [reverseSoon, reverseTop] = pull(-1);
    EXPECT_LT(vehicle->Position().z, -10);
    EXPECT_LT(reverseSoon, forwardSoon * 0.75f);
    EXPECT_LT(reverseTop, forwardTop / 2);
    EXPECT_NEAR(reverseTop, car->reverseSpeed, 0.5f) << "and holds its pace once it is there";
  }
}

TEST_P(Driving, StandsOnASlopeAndStartsOnIt) {
  for (const char* chassis : kChassis) {
    SCOPED_TRACE(chassis);
    Start(chassis, 10);
    // A little steering, so that it parks askew on the slope and could creep sideways too.
    Drive(1, 0.2f, 3);
    EXPECT_GT(vehicle->Position().z, 5);
    Brake(3.5f);
    EXPECT_LT(Speed(), 0.01f);
    const Vec3 parked = vehicle->Position();
    Drive(0, 0, 10);
    EXPECT_LT(Distance(vehicle->Position(), parked), 0.01f) << "it holds without the pedal too";

    Start(chassis, -10);
    Drive(1, 0, 10);
    // Downhill, its weight must not push it past its top speed.
    EXPECT_NEAR(seen.topSpeed, car->maxspeed, 0.5f);
  }
}

TEST_P(Driving, TurnsTightlyEnoughToPark) {
  for (const auto& [chassis, widest] : {std::pair("Flatbed", 11.f), {"Bus", 14.f}, {"Lorry", 11.f}}) {
    Start(chassis);
    if (trailer) trailer->SetActive(false);
    // At 10 km/h, 20 seconds make up to 55 metres, more than once round a circle 14 across (44
    // metres). The bounds therefore hold the full width of the circle, measured at the vehicle's
    // origin and not at its corners.
    car->maxspeed = 10;
    Drive(1, 1, 20);
    EXPECT_LT(seen.max.x - seen.min.x, widest) << chassis;
    EXPECT_LT(seen.max.z - seen.min.z, widest) << chassis;
  }
}

TEST_P(Driving, NeedsItsEngineAndThePlayersControl) {
  Start("Flatbed");
  car->ToggleEngine();
  Drive(1, 0, 1);
  EXPECT_LT(Speed(), 0.01f);
  EXPECT_EQ(car->engineRPM, 0);
  car->ToggleEngine();
  Drive(1, 0, 2);
  EXPECT_GT(car->engineRPM, 2000);
  car->canControl = false;
  Drive(1, 1, 2);
  // Gas and steering are still held here. It has to come to a stop by itself and keep its line.
  EXPECT_LT(car->speed, 0.5f);
  EXPECT_NEAR(vehicle->Position().x, 0, 0.05f);
}

TEST_P(Driving, ClimbsAKerb) {
  Start("Bus");
  // The step begins at z = 4 and its top is at 0.2, the height at which the bus must come to rest.
  Wall({0, 0.1f, 54}, {20, 0.2f, 100});
  Drive(0.5f, 0, 5);
  Brake(3);
  EXPECT_GT(vehicle->Position().z, 10);
  EXPECT_NEAR(vehicle->Position().y, 0.2f, 0.02f);
}

TEST_P(Driving, ScrapesAlongAWall) {
  Start("Bus");
  // Forty boxes butt against each other from z = -2 to 158, with their near face at x = 2.8. The
  // bus is pressed along the joints and must not catch on them.
  for (int piece = 0; piece < 40; ++piece) Wall({3, 1, 4.f * static_cast<float>(piece)}, {0.4f, 2, 4});
  Drive(1, 0.3f, 9);
  EXPECT_LT(seen.max.x, 1.7f);
  EXPECT_GT(car->speed, 30);
  EXPECT_LT(seen.topSpeed, car->maxspeed + 0.3f);
  Drive(1, -0.5f, 2);
  EXPECT_LT(vehicle->Position().x, 0) << "it steers clear again";
}

TEST_P(Driving, StopsAtAThinFenceAndBacksAway) {
  for (const char* chassis : kChassis) {
    SCOPED_TRACE(chassis);
    Start(chassis);
    car->maxspeed = 60;
    // At 59 km/h a vehicle covers about 0.8 metres in a frame at 20 a second, ten times the depth
    // of the fence. Looking only at where each frame ends could miss it.
    Wall({0, 0.5f, 130}, {40, 1, 0.08f});
    Drive(1, 0, 15);
    EXPECT_GT(seen.topSpeed, 59);
    EXPECT_LT(seen.max.z, 128);
    // Nor may it climb the fence, which is 1 metre high.
    EXPECT_LT(seen.max.y, 0.4f);
    const float stuckAt = vehicle->Position().z;
    Drive(-1, 0, 3);
    EXPECT_LT(vehicle->Position().z, stuckAt - 3);
  }
}

TEST_P(Driving, AHeldKeyMovesItOffAWallAtOnce) {
  for (const char* chassis : kChassis) {
    SCOPED_TRACE(chassis);
    for (const float gas : {1.f, -1.f}) {
      SCOPED_TRACE(gas);
      // Pressed against a wall behind it by the other key, then let go, as after backing or nosing into one.
      Start(chassis);
      // A trailer would stand between the vehicle and a wall behind it.
      if (trailer) trailer->SetActive(false);
      // Driving forwards, the wall is behind at -6; in reverse it is ahead at 6.
      Wall({0, 1, gas > 0 ? -6.f : 6.f}, {6, 2, 0.3f});
      Drive(-gas, 0, 3);
      Drive(0, 0, 1);
      // Held into it again, it soon pulls with all the engine has, as it must to push past a corner.
      const auto torque = [&] { return std::abs(WheelCollider::AllOn(*body).front()->motorTorque); };
      Drive(-gas, 0, 0.7f);
      const float soon = torque();
      Drive(-gas, 0, 2);
      EXPECT_GT(soon, 0.99f * torque()) << "it does not stand there half pulling";
      Drive(0, 0, 1);
      const float from = vehicle->Position().z;
      float seconds = 0;
      // Steps of 0.05 seconds until it has moved 10 centimetres. The limit of 3 ends the loop for
      // a vehicle that stays stuck, and the check below then fails.
      while (std::abs(vehicle->Position().z - from) < 0.1f && seconds < 3) {
        Drive(gas, 0, 0.05f);
        seconds += 0.05f;
      }
      EXPECT_LT(seconds, 0.75f) << "a held key frees it at once, not after a long hold";
      EXPECT_GT(seconds, 0.2f) << "yet it takes up gently";
    }
  }
}

// Let go above a crawl, a vehicle rolls on round a bend; the engine holds it back only at a crawl.
TEST_P(Driving, CoastsWhenLetGoAboveACrawl) {
  for (const char* chassis : kChassis) {
    SCOPED_TRACE(chassis);
    Start(chassis);
    while (car->speed < 17) Drive(1, 0, 0.05f);
    const float from = car->speed;
    Drive(0, 0, 1);
    EXPECT_LT(from - car->speed, 3) << "a second's coasting costs a few km/h";
    EXPECT_GT(from - car->speed, 0.5f) << "yet it slows";
  }
}

TEST_P(Driving, ScattersConesWithoutBeingThrown) {
  Start("Bus");
  // Three by eight light boxes stand in the way, with a wall behind them at z = 80. Getting beyond
  // 72 shows that the bus went through them all.
  Make(R"(children: [{at: [-1, 0.35, 40], grid: {count: [3, 8], step: [1, 3]},
                      BoxCollider: {size: [0.4, 0.7, 0.4]}, RigidBody: {mass: 5}}])");
  Wall({0, 1, 80}, {100, 2, 1});
  Drive(1, 0, 12);
  EXPECT_GT(seen.topSpeed, car->maxspeed - 1);
  EXPECT_GT(vehicle->Position().z, 72);
  EXPECT_LT(seen.max.y, 0.15f);
  EXPECT_LT(seen.roll, 3);
}

TEST_P(Driving, RightsItselfAfterARampUnderOneSide) {
  Start("Flatbed");
  // The ramp covers x from 0.6 to 2.6, so only the right-hand wheels ride up. Sloping at 16
  // degrees over 14 metres about ground level, its far end is some 1.9 metres high.
  Make("{at: [1.6, 0, 50], turn: [-16, 0, 0], BoxCollider: {size: [2, 0.2, 14]}}");
  Drive(1, 0, 9);
  Brake(4);
  // Shows that the ramp did tip it, or standing upright at the end would prove little. An upward
  // part of 0.99 means within about 8 degrees of level.
  EXPECT_GT(seen.roll, 15);
  EXPECT_GT(vehicle->Up().y, 0.99f);
}

TEST_P(Driving, ATrailerFollowsReversesAndComesAlongOnATeleport) {
  Start("Lorry");
  // As a root of its own the trailer is moved by the joint alone and not carried along as a child.
  trailer->SetParent(nullptr);
  Drive(0.6f, 0.6f, 4);
  EXPECT_GT(HitchAngle(), 15);
  EXPECT_LT(HitchGap(), 0.03f);
  Drive(0.6f, 0, 5);
  EXPECT_NEAR(HitchAngle(), 0, 2);
  Brake(3);

  const Vec3 from = trailer->Position();
  Drive(-1, 0, 4);
  // Measured along the trailer's own heading, so it has to roll backwards and not just be pushed
  // aside.
  EXPECT_LT(Dot(trailer->Position() - from, trailer->Forward()), -6);
  Drive(-1, 1, 6);
  EXPECT_NEAR(HitchAngle(), -80, 3) << "the joint stops a jack-knife";
  Drive(1, 0, 5);
  EXPECT_NEAR(HitchAngle(), 0, 5);

  // Only the vehicle is moved and stopped. The small gap afterwards shows that the trailer was
  // brought along, with no tug from the joint.
  vehicle->SetPose({300, 0, 0}, FromAngles({0, 90, 0}));
  body->SetVelocity(Vec3(0));
  Brake(1);
  EXPECT_LT(Distance(vehicle->Position(), {300, 0, 0}), 0.1f);
  EXPECT_LT(HitchGap(), 0.03f);
}

TEST_P(Driving, AHeldLockNeverPullsHarderThanTheCorneringAboveACrawl) {
  for (const char* chassis : kChassis) {
    SCOPED_TRACE(chassis);
    Start(chassis);
    // The curve is one over the turning radius. A lock of 30 degrees on a wheelbase of 3 metres
    // would give 0.577 / 3 = 0.19, a radius of about 5.2 metres.
    const float whole = std::tan(car->steerAngle * kToRadians) / car->Wheelbase();
    EXPECT_NEAR(car->TightestCurve(0), whole, whole * 0.001f) << "at a standstill the lock is whole";
    EXPECT_GT(car->TightestCurve(1.4f), whole * 0.97f) << "and at a walking pace, for parking, nearly so";
    // Goes up in metres a second, hence the division of the km/h by 3.6. Speed squared times the
    // curve is the sideways acceleration.
    for (float speed = 2; speed < car->maxspeed / 3.6f; speed += 0.5f)
      EXPECT_LE(speed * speed * car->TightestCurve(speed), car->cornering) << speed << " m/s";
    // The vehicle itself keeps to it, a key held at a yard's pace.
    float pull = 0;
    for (int step = 0; step < 80; ++step) {
      // Two seconds straight, then six at full lock, with the gas switched on and off to hold
      // about 6.1 metres a second.
      Drive(Speed() < 6.1f ? 1.f : 0.f, step < 20 ? 0.f : 1.f, 0.1f);
      // Measured only from two seconds after the lock went on, when the turn is steady.
      if (step >= 40) pull = std::max(pull, std::abs(body->AngularVelocity().y) * Speed());
    }
    EXPECT_GT(pull, car->cornering * 0.6f) << "it turns";
    EXPECT_LT(pull, car->cornering * 1.1f);
  }
}

TEST_P(Driving, GoodsStayInTurnsAndSlideInAHardStop) {
  Start("Flatbed");
  // Lies loose on the bed. The vehicle stands at the origin, so this place in the world is its
  // place on the vehicle too.
  const Ref<Object> crate =
      Make("{at: [0, 1.65, -1], BoxCollider: {size: [0.7, 0.5, 0.7]}, RigidBody: {mass: 20}}");
  // How far the crate is from where it was put, seen from the vehicle. It adds up over the whole
  // test, so each later bound includes the earlier slips.
  const auto slid = [&] { return Distance(vehicle->ToLocal(crate->Position()), {0, 1.65f, -1}); };
  Drive(1, 0, 4);
  Drive(1, 0.35f, 5);
  // Rolls to a stop without the brake, which would throw the crate.
  Drive(0, 0, 8);
  EXPECT_LT(slid(), 0.1f);
  // Full lock at any speed shifts them a little at most, but a stop on the brake throws them.
  for (const float runUp : {1.5f, 3.f, 8.f}) {
    Drive(1, 0, runUp);
    Drive(1, 1, 3);
  }
  EXPECT_LT(slid(), 0.3f);
  Drive(1, 0, 6);
  Brake(3);
  EXPECT_GT(slid(), 0.5f);
  EXPECT_NEAR(vehicle->ToLocal(crate->Position()).y, 1.65f, 0.1f) << "the rail keeps it aboard";
}

TEST_P(Driving, StaysPutWhileFrozenAndDrivesOnAfterwards) {
  Start("Lorry");
  // Both are frozen, since either one left free would pull at the joint.
  const std::array bodies{body, trailer->Get<RigidBody>()};
  for (const auto& each : bodies) each->SetKinematic(true);
  Drive(1, 0, 1);
  EXPECT_LT(Length(vehicle->Position()), 0.02f);
  for (const auto& each : bodies) each->SetKinematic(false);
  // All wheels go off and then all on again, so they have to find their footing anew before it
  // drives away.
  for (const bool enabled : {false, true}) {
    for (const auto& wheel : vehicle->GetAllInChildren<WheelCollider>()) wheel->SetEnabled(enabled);
  }
  Drive(1, 0, 3);
  EXPECT_GT(vehicle->Position().z, 8);
  EXPECT_LT(HitchGap(), 0.03f);
}

TEST_P(Driving, IsSeenToMoveEvenlyOnTurningWheels) {
  Start("Bus");
  Drive(1, 0, 10);
  const Ref<Object> wheel = vehicle->Child("FrontLeft/Model");
  const float frame = 1.f / static_cast<float>(fps);
  for (int i = 0; i < 20; ++i) {
    const float from = vehicle->Position().z;
    const Quat turn = wheel->Rotation();
    // Comes to exactly one frame, so each single step is checked and not an average that would
    // hide a jerk.
    Drive(1, 0, frame);
    EXPECT_NEAR((vehicle->Position().z - from) / frame, Speed(), 0.05f);
    // Angle times the wheel's radius of 0.55 is the way rolled. At 10 metres a second and 20
    // frames that is 0.5 metres, a turn of 0.91 radians or 52 degrees, well under the half turn
    // beyond which the angle would read short.
    EXPECT_NEAR(AngleBetween(turn, wheel->Rotation()) * kToRadians * 0.55f / frame, Speed(), 0.2f);
  }
}

TEST_P(Driving, TheSameInputEndsBitForBitTheSame) {
  const auto run = [&] {
    // Both runs must begin from the same state, or what the first left behind would show in the
    // second.
    Restart();
    Start("Lorry");
    Make(
        "{children: [{grid: {count: [6, 6], step: [2, 4]}, at: [-4, 0.5, 12], BoxCollider: {}, RigidBody: "
        "{mass: 30}}]}");
    for (const float steer : {0.f, 0.4f, -1.f}) Drive(1, steer, 3);
    std::vector<Vec3> places;
    for (const auto& each : FindAllByType<RigidBody>()) places.push_back(each->object->Position());
    return places;
  };
  // Compared exactly, without a tolerance, and in the order in which the bodies are found.
  EXPECT_TRUE(run() == run());
}

}  // namespace
}  // namespace engine
