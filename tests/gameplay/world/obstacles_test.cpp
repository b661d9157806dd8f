/*
 * Drives a flatbed truck into props, kerbs and ramps and judges the outcome by its speed, its
 * position and the sounds that play. Start clears the scene and sets up ground, truck and fresh
 * records; the props go in after it, and Drive then holds the throttle down and samples every
 * frame into `seen`. What a blow or a climb costs is measured against the top speed of the same
 * run. The other tests leave the throttle alone: they drop props, cast rays at road edges, and
 * watch a traffic car and a gate.
 */
#include <fmt/format.h>

#include "engine/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/physics/rays.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/triggers/parking.h"
#include "gameplay/vehicle/kerb_feel.h"
#include "gameplay/world/boom.h"
#include "gameplay/world/carriageway.h"
#include "gameplay/world/knockable.h"
#include "support/world_test.h"

namespace gameplay {
namespace {

using engine::Vec3;

/// A flatbed truck on a wide plain, facing +z, and what it drives into.
class Obstacles : public test::WorldTest {
 protected:
  void Start(std::string_view vehicleFields = "") {
    // The loop walks a copy, so that destroying a root cannot disturb it.
    for (engine::Object* root : std::vector(engine::RootObjects())) root->DestroyNow();
    // The box is 2 m thick with its centre at -1, which puts the top of the ground at y = 0.
    Make("{BoxCollider: {size: [2000, 2, 2000], center: [0, -1, 0]}}");
    vehicle = Make(fmt::format("{{use: Vehicles/Chassis/Flatbed, {}}}", vehicleFields));
    body = vehicle->Get<engine::RigidBody>();
    // Some tests start several runs, so the records go back to their defaults here, `slowest` to
    // 1e9 included.
    seen = {};
  }

  /// Full throttle, straight ahead.
  void Drive(float seconds) {
    engine::Input().virtualAxes.Set("Vertical", 1);
    for (int left = static_cast<int>(seconds * static_cast<float>(fps)); left > 0; --left) {
      Frames();
      const float speed = Speed();
      seen.top = std::max(seen.top, speed);
      // Past where it reaches its top speed, and before the end of the tests' ways.
      const float z = vehicle->Position().z;
      if (z > 30 && z < 75) seen.slowest = std::min(seen.slowest, speed);
      seen.highest = std::max(seen.highest, vehicle->Position().y);
      // Asked every frame, because a short sound may be over by the end of the drive.
      for (const char* sound : {"Knock", "Kerb"}) {
        if (engine::Sounds().IsPlaying(sound)) seen.heard.insert(sound);
      }
    }
  }

  // The vertical part is left out, so bouncing does not count as speed.
  float Speed() const { return engine::Length(engine::Flat(body->Velocity())); }

  engine::Ref<engine::Object> vehicle;
  engine::Ref<engine::RigidBody> body;
  struct {
    float top = 0;
    // Stays at 1e9 if the truck is not sampled between z 30 and 75, so a lower bound on it tells
    // something only together with a check of how far the truck got.
    float slowest = 1e9f;
    float highest = 0;
    std::set<std::string> heard;
  } seen;
};

TEST_F(Obstacles, SolidThingsStopTheVehicleWhereTheyStand) {
  // Lines such as fences run from their origin along z, so they are turned across the way and moved aside.
  const std::pair<const char*, float> props[] = {{"Barrier", 0},   {"Bollard", 0},     {"Stall", 0},
                                                 {"ParkedCar", 0}, {"Wall", 0},        {"Bench", 0},
                                                 {"Flowers", 0},   {"Hay", 0},         {"Fence", -10},
                                                 {"Hedge", -10},   {"StoneWall", -10}, {"GuardRail", -10}};
  for (const auto& [prop, aside] : props) {
    SCOPED_TRACE(prop);
    Start();
    // Turned by 90 degrees, a fence runs along x: from x = -10 it crosses the truck's line at x =
    // 0 if it is longer than 10 m.
    const auto thing = Make(fmt::format("{{use: Props/{}, at: [{}, 0, 30], turn: 90}}", prop, aside));
    Drive(8);
    // Shows that the truck came with a real run-up. One that had not moved at all would pass the
    // two checks that follow.
    EXPECT_GT(seen.top, 9);
    EXPECT_LT(vehicle->Position().z, 29) << "it did not get past";
    EXPECT_LT(Speed(), 0.5f);
    EXPECT_EQ(thing->Position(), Vec3(aside, 0, 30));
  }
}

TEST_F(Obstacles, LightPropsToppleAndScatterAtALittleCost) {
  // A drum may slide away upright.
  const std::pair<const char*, bool> props[] = {
      {"Cone", true}, {"Chair", true}, {"Parasol", true}, {"Barrel", false}};
  for (const auto& [prop, topples] : props) {
    SCOPED_TRACE(prop);
    Start();
    Make(fmt::format("{{use: Props/{}, at: [0.3, 0, 45]}}", prop));
    const auto struck = engine::FindAllByType<Knockable>();
    // all_of holds for an empty list, so the checks below would pass with nothing to strike.
    ASSERT_FALSE(struck.empty());
    Frames(150);
    EXPECT_TRUE(std::ranges::all_of(struck, [](const auto& it) {
      return engine::RigidBody::Above(*it->object)->IsAsleep();
    })) << "it costs nothing until it is struck";
    Drive(10);
    EXPECT_GT(vehicle->Position().z, 75) << "it was not held up";
    // With a top speed of 10 m/s, the slowest moment has to lie between 8 and 9.85.
    EXPECT_LT(seen.slowest, seen.top * 0.985f) << "the blow cost something";
    EXPECT_GT(seen.slowest, seen.top * 0.8f) << "but only a little";
    EXPECT_TRUE(seen.heard.contains("Knock"));
    for (const auto& knockable : struck) {
      const engine::Object& thing = *knockable->object;
      // A piece carried along would stay within 1.6 m of the middle and no more than 4 m ahead of
      // the truck's origin, so being outside either range shows that it came free.
      EXPECT_TRUE(std::abs(thing.Position().x) > 1.6f || thing.Position().z > vehicle->Position().z + 4)
          << "it is not pushed along on the bumper, but at " << thing.Position().x << ", "
          << thing.Position().z;
    }
    if (topples) {
      // An up vector with y below 0.7 means a tilt of more than about 45 degrees. One toppled part
      // is enough.
      EXPECT_TRUE(std::ranges::any_of(struck, [](const auto& it) { return it->object->Up().y < 0.7f; }));
    }
    EXPECT_LT(seen.highest, 0.2f) << "the vehicle is not thrown";
  }
}

TEST_F(Obstacles, ScatteredPropsNeitherCrashTheVehicleNorFillABay) {
  // A dead zone would end the level, and fault here, where there is no level to end.
  Start();
  Make("{use: Level/Parts/DeadZone, at: [0, 0, 30]}");
  // The box spans x -5 to 5, y 0 to 2 and z 25 to 35, so props let go at y = 3 fall into it from
  // above.
  const auto bay = Make<ParkTriger>(
      "{at: [0, 0, 30], BoxCollider: {size: [10, 2, 10], center: [0, 1, 0], trigger: true}, ParkTriger: {}}");
  for (const char* prop : {"Cone", "Barrel", "Parasol"})
    Make(fmt::format("{{use: Props/{}, at: [0, 3, 30]}}", prop));
  Frames(100);
  EXPECT_EQ(bay->hitCount, 0);
}

TEST_F(Obstacles, AKerbIsFeltHeardAndSlowsButARampIsNot) {
  struct Ground {
    const char* name;
    const char* yaml;
    bool felt;
  };
  // The kerb is a box 0.15 high centred at 0.075, so it rises straight from the ground at y = 0.
  const Ground grounds[] = {
      {"kerb", "{at: [0, 0.075, 45], BoxCollider: {size: [20, 0.15, 0.5]}}", true},
      {"lawn", "{use: Props/Lawn, with: {size: [20, 10]}, at: [0, 0, 49]}", true},
      {"ramp", "{use: Props/Ramp, at: [0, 0, 45]}", false},
  };
  for (const Ground& ground : grounds) {
    SCOPED_TRACE(ground.name);
    Start("KerbFeel: {}");
    Make(ground.yaml);
    Drive(11);
    EXPECT_GT(vehicle->Position().z, 88) << "it drives on well past";
    EXPECT_EQ(seen.heard.contains("Kerb"), ground.felt);
    if (ground.felt) {
      // At a top speed of 10 m/s, a kerb has to bring the truck down to between 7.5 and 9.7, while
      // the ramp must leave it above 9.8.
      EXPECT_LT(seen.slowest, seen.top * 0.97f) << "the climb costs speed";
      EXPECT_GT(seen.slowest, seen.top * 0.75f) << "but does not stop it";
    } else {
      EXPECT_GT(seen.slowest, seen.top * 0.98f);
    }
  }
}

TEST_F(Obstacles, KerbsStopWhereOtherAsphaltJoins) {
  // An avenue along z, a side street that ends in it, a lay-by on its other side, and a country lane.
  for (engine::Object* root : std::vector(engine::RootObjects())) root->DestroyNow();
  Make(R"(children:
    - {use: Props/Road, with: {path: [[0, -60], [0, 60]], width: 10}}
    - {use: Props/Road, with: {path: [[0, 20], [-60, 20]], width: 8}}
    - {use: Props/Lot, with: {size: [6, 20]}, at: [6, 0, -30]}
    - {use: Props/Road, with: {path: [[40, -60], [40, 60]], pavement: 0}})");
  Frames(2);
  const auto kerbAt = [](float x, float z) {
    // The ray starts 5 m up and reaches 5 m below the ground. A hit higher than 0.1 counts as a
    // kerb; a lower one, or none, does not.
    const auto hit = engine::CastRay({x, 5, z}, -engine::kUp, 10);
    return hit && hit->point.y > 0.1f;
  };
  struct Place {
    float x, z;
    bool kerb;
    const char* what;
  };
  // The probes sit 0.25 m outside an edge: the avenue is 10 wide, so x = 5.25, and the street is 8
  // wide around z = 20, so z = 24.25 and 15.75. The street ends on the avenue's centre line, so
  // its own edges run on over the avenue's asphalt, where x = -3 looks for a stray kerb.
  const Place places[] = {
      {5.25f, 0, true, "the avenue's side"},
      {-5.25f, 0, true, "the avenue's other side"},
      {-5.25f, 20, false, "where the street joins"},
      {-5.25f, 25.5f, true, "just beyond the street"},
      {-30, 4.25f + 20, true, "along the street"},
      {-30, -4.25f + 20, true, "along the street's other side"},
      {-3, 20 - 4.25f, false, "the street's kerb inside the avenue"},
      {5.25f, -30, false, "the lay-by"},
      {5.25f, -42, true, "beyond the lay-by"},
      {45.25f, 0, false, "the country lane"},
      {0, 0, false, "the avenue itself"},
  };
  for (const Place& place : places) EXPECT_EQ(kerbAt(place.x, place.z), place.kerb) << place.what;
}

TEST_F(Obstacles, TrafficSwingsWideOverTheKerbsUnhindered) {
  for (engine::Object* root : std::vector(engine::RootObjects())) root->DestroyNow();
  Make("{BoxCollider: {size: [2000, 2, 2000], center: [0, -1, 0]}}");
  Make("{use: Props/Road, with: {path: [[0, -60], [0, 60]]}}");
  // Without a point to go to, it drives straight on, across the road and over both kerbs.
  const auto car = Make("{use: Figures/Actors/TrafficCar, at: [-12, 0, 0], turn: 90, AICar: {}}");
  Seconds(3);
  // From x = -12 this takes more than 24 m in 3 s, an average above 8 m/s, so a car held back at a
  // kerb would fall short.
  EXPECT_GT(car->Position().x, 12);
}

TEST_F(Obstacles, AGatesArmNeverComesDownOnWhatStandsUnderIt) {
  Start();
  const auto gate = Make("{use: Props/Boom, at: [0, 0, 1], with: {width: 8, seconds: 2}}")->Get<Boom>();
  // Takes one reading a frame, close to 0 with the arm down and close to 1 with it up.
  const auto openness = [&](float seconds) {
    std::vector<float> seen;
    for (int left = static_cast<int>(seconds * static_cast<float>(fps)); left > 0; --left) {
      Frames();
      seen.push_back(gate->Openness());
    }
    return seen;
  };
  // Under it, the arm rises and stays up; the truck is not pressed into the ground.
  const std::vector<float> held = openness(7);
  // Equal neighbours count as sorted, so the arm may rest, but it may not sink between two frames.
  EXPECT_TRUE(std::ranges::is_sorted(held)) << "it came down while the truck stood under it";
  EXPECT_GT(held.back(), 0.99f);
  EXPECT_GT(vehicle->Position().y, -0.1f);

  // Once the truck has gone, it comes down, and then goes on rising and falling.
  vehicle->SetPosition({0, 0, 40});
  const std::vector<float> free = openness(5);
  EXPECT_LT(std::ranges::min(free), 0.01f);
  // Only the second half is searched, since the first readings may still hold the raised arm from
  // before it came down.
  EXPECT_GT(std::ranges::max(std::span(free).last(free.size() / 2)), 0.99f);
}

}  // namespace
}  // namespace gameplay
