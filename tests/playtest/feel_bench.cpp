// How each vehicle drives, measured as a player feels it: the real vehicle in a level, moved onto a flat
// proving ground, and driven by holding the keys.
#include <deque>
#include <optional>
#include <set>

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/level/car_park_game_rule.h"
#include "playtest/autopilot/pilot.h"
#include "playtest/commands.h"
#include "shell/data/progress.h"

namespace playtest {
namespace {

using engine::Key;
using engine::Vec3;

constexpr float kToKmh = 3.6f;
constexpr float kGround = 400;      // high over every map, so that nothing of the level is in the way
constexpr float kWalking = 5;       // km/h
constexpr float kWallSpeed = 30;    // km/h
constexpr float kMiddleSpeed = 22;  // km/h, 33 on the dial: the pace of a yard between its corners
constexpr float kScrapeAngle = 15;
constexpr float kScrapeStart = -80;  // along the barrier
constexpr float kBarrierLength = 3;
constexpr int kScrapePlaces = 6;
constexpr int kBounceRunUps = 6;
constexpr float kNoCountdown = 1e6f;
constexpr size_t kThirdOfASecond = 20;  // frames
constexpr size_t kASecond = 60;

// A wide slab, and a line of road blocks along +z, 12 to the right of where the vehicle starts.
constexpr std::string_view kProvingGround = R"(
at: [0, 400, 0]
children:
  - {BoxCollider: {size: [3000, 2, 3000], center: [0, -1, 0]}}
  - {name: Barriers, at: [12, 0, -90], children: [{use: Props/Barrier, repeat: {count: 200, step: [0, 0, 3]}}]}
)";

/// One vehicle on the proving ground. Each trial starts on a fresh copy of the level.
class Trial {
 public:
  Trial(Driver& driver, const std::string& car) : driver_(driver), pilot_(driver) {
    shell::Player()->nowlevel = 1;
    shell::Player()->nowcar = car;
    engine::LoadScene("ingame");
    for (int frame = 0; frame < 3; ++frame) driver_.Frame();
    driver_.Until(
        [] {
          const auto rule = gameplay::CarParkGameRule::single();
          return rule && rule->userCar && rule->userCar->canControl && engine::Time().scale > 0;
        },
        "the vehicle");
    // The level's countdown is not what is measured here.
    gameplay::CarParkGameRule::single()->time = kNoCountdown;
    engine::Build(engine::ParseYaml(kProvingGround));
    Place({0, 0, 0}, 0);
    Wait(1.5);
  }

  ~Trial() { Release(); }

  engine::CarController& Car() const { return pilot_.Car(); }
  engine::RigidBody& Body() const { return *Car().Get<engine::RigidBody>(); }
  float Kmh() const { return Car().speed; }
  float Forward() const { return Body().LocalVelocity().z; }
  Vec3 At() const { return Car().object->Position() - Vec3(0, kGround, 0); }

  /// Stands the vehicle at rest on the ground, facing `heading` degrees to the right of +z.
  void Place(Vec3 at, float heading) {
    Release();
    Car().object->SetPose(at + Vec3(0, kGround, 0), engine::FromAngles({0, heading, 0}));
    Body().SetVelocity(Vec3(0));
    Hold(Key::Space, true);
    Wait(1);
    Hold(Key::Space, false);
  }

  void Hold(Key key, bool down) {
    if (held_.contains(key) == down) return;
    engine::Input().Push(engine::KeyEvent{key, down});
    down ? void(held_.insert(key)) : void(held_.erase(key));
  }
  void Release() {
    for (const Key key : std::set(held_)) Hold(key, false);
  }

  void Frame() {
    if (!pilot_.Frame()) throw Failure("the level was won on the proving ground");
  }
  void Wait(double seconds) {
    for (const double end = engine::Time().game + seconds; engine::Time().game < end;) Frame();
  }
  /// Runs frames until the condition holds, and gives the seconds that took.
  double Until(const std::function<bool()>& condition, const std::string& what, double seconds = 40) {
    const double start = engine::Time().game;
    while (!condition()) {
      Frame();
      if (engine::Time().game - start > seconds) throw Failure("never came to " + what);
    }
    return engine::Time().game - start;
  }

  /// Full throttle until the speed stops growing.
  void ReachTopSpeed() {
    Hold(Key::Up, true);
    float before = -1;
    Until(
        [&] {
          if (engine::Time().frame % 60 != 0) return false;
          return std::exchange(before, Kmh()) > Kmh() - 0.05f;
        },
        "its top speed");
  }
  void ReachKmh(float kmh) {
    Hold(Key::Up, true);
    Until([&] { return Kmh() >= kmh; }, fmt::format("{} km/h", kmh));
  }
  /// Feathers the throttle about a speed until the condition holds.
  void KeepKmh(float kmh, const std::function<bool()>& condition, const std::string& what) {
    Until(
        [&] {
          Hold(Key::Up, Kmh() < kmh);
          return condition();
        },
        what);
  }

  /// Of the front wheel on the outside of a right turn, in degrees.
  float OuterLock() const {
    float outer = 0;
    for (const auto& wheel : engine::WheelCollider::AllOn(Body())) {
      const Vec3 place = Car().object->ToLocal(wheel->object->Position());
      if (place.z > 0 && place.x < 0) outer = wheel->steerAngle;
    }
    return outer;
  }
  Vec3 OuterFrontWheel() const {
    Vec3 outer{0};
    for (const auto& wheel : engine::WheelCollider::AllOn(Body())) {
      const Vec3 place = Car().object->ToLocal(wheel->object->Position());
      if (place.z > outer.z && place.x < 0) outer = place;
    }
    return Car().object->ToWorld(outer);
  }

 private:
  Driver& driver_;
  Pilot pilot_;
  std::set<Key> held_;
};

/// The mean deceleration from top speed to a standstill on the service brake, in g.
double BrakeG(Trial& trial) {
  trial.ReachTopSpeed();
  const float from = trial.Forward();
  trial.Hold(Key::Up, false);
  trial.Hold(Key::Space, true);
  const double seconds = trial.Until([&] { return trial.Forward() < 0.1f; }, "a stop");
  return (from - 0.1f) / seconds / engine::kGravity;
}

/// Km/h lost in the first two seconds of rolling with no pedal down, from 50 km/h or a little under the top.
double CoastKmhS(Trial& trial) {
  trial.ReachTopSpeed();
  trial.Hold(Key::Space, true);
  trial.Hold(Key::Up, false);
  trial.Until([&] { return trial.Kmh() < 50; }, "50 km/h");
  trial.Hold(Key::Space, false);
  trial.Wait(0.25);
  const float from = trial.Kmh();
  trial.Wait(2);
  return (from - trial.Kmh()) / 2;
}

double ZeroTo30S(Trial& trial) {
  trial.Hold(Key::Up, true);
  return trial.Until([&] { return trial.Kmh() >= 30; }, "30 km/h");
}

/// The diameter, kerb to kerb, of the circle that the outer front wheel draws at walking pace and full lock.
double TurnCircleM(Trial& trial) {
  trial.Place({-60, 0, 0}, 0);
  trial.Hold(Key::Right, true);
  const auto feather = [&] { trial.Hold(Key::Up, trial.Kmh() < kWalking); };
  for (const double end = engine::Time().game + 4; engine::Time().game < end; feather()) trial.Frame();
  const float start = engine::Heading(trial.Car().object->Forward());
  float turned = 0, before = start;
  Vec3 low(1e9f), high(-1e9f);
  trial.Until(
      [&] {
        feather();
        const float heading = engine::Heading(trial.Car().object->Forward());
        turned += engine::AngleDifference(before, heading);
        before = heading;
        const Vec3 wheel = trial.OuterFrontWheel();
        low = glm::min(low, wheel);
        high = glm::max(high, wheel);
        return std::abs(turned) >= 360;
      },
      "a full circle", 120);
  return ((high.x - low.x) + (high.z - low.z)) / 2;
}

/// The sideways acceleration when a steering key is held at top speed, or at a speed kept by feathering the
/// throttle: the speed times the rate at which its direction turns, at its highest over `window` frames.
double LateralG(Trial& trial, std::optional<float> kmh, size_t window) {
  trial.Place({-300, 0, 0}, 0);
  if (kmh) {
    trial.ReachKmh(*kmh);
  } else {
    trial.ReachTopSpeed();
  }
  trial.Hold(Key::Right, true);
  std::deque<std::pair<double, float>> seen;  // time, and the heading of the velocity
  double highest = 0;
  for (const double end = engine::Time().game + 4; engine::Time().game < end;) {
    if (kmh) trial.Hold(Key::Up, trial.Kmh() < *kmh);
    trial.Frame();
    const Vec3 velocity = engine::Flat(trial.Body().Velocity());
    seen.emplace_back(engine::Time().game, engine::Heading(velocity));
    if (seen.size() <= window) continue;
    seen.pop_front();
    const double turnRate = engine::AngleDifference(seen.front().second, seen.back().second) *
                            engine::kToRadians / (seen.back().first - seen.front().first);
    highest = std::max(highest, std::abs(turnRate) * engine::Length(velocity));
  }
  return highest / engine::kGravity;
}

double LateralGTop(Trial& trial) { return LateralG(trial, std::nullopt, kThirdOfASecond); }
// The circle that the held key draws, over a second: the body's sway as the lock comes on is left out.
double LateralGMid(Trial& trial) { return LateralG(trial, kMiddleSpeed, kASecond); }

/// The share of its speed that a vehicle keeps a second after it meets the barrier at 15° and lets go of the
/// throttle, met at `along` metres from where one road block joins the next.
double ScrapeKeepAt(Trial& trial, float along) {
  trial.Place({0, 0, kScrapeStart + along}, kScrapeAngle);
  trial.ReachKmh(kWallSpeed);
  const float approach = trial.Body().Velocity().x;
  float before = 0;
  trial.KeepKmh(
      kWallSpeed,
      [&] {
        const float toWall = trial.Body().Velocity().x;
        if (toWall > approach / 2) before = trial.Kmh();
        return toWall < approach / 2;
      },
      "the barrier");
  trial.Hold(Key::Up, false);
  trial.Wait(1);
  return trial.Kmh() / before;
}

/// How far the vehicle comes back after meeting the barrier head on at 30 km/h and letting go of the
/// throttle, run up from `back` metres further off.
double BounceM(Trial& trial, float back) {
  trial.Place({-40 - back, 0, 0}, 90);
  trial.ReachKmh(kWallSpeed);
  const float approach = trial.Forward();
  trial.KeepKmh(
      kWallSpeed, [&] { return trial.Forward() < approach / 2; }, "the barrier");
  trial.Hold(Key::Up, false);
  float furthest = trial.At().x;
  for (const double end = engine::Time().game + 4; engine::Time().game < end;) {
    trial.Frame();
    furthest = std::max(furthest, trial.At().x);
  }
  return furthest - trial.At().x;
}

/// Seconds from the press of a steering key to full lock at a standstill, and from letting go to straight.
std::pair<double, double> LockAndCentreS(Trial& trial) {
  trial.Hold(Key::Right, true);
  trial.Wait(3);
  const float lock = trial.OuterLock();
  trial.Hold(Key::Right, false);
  trial.Wait(2);
  trial.Hold(Key::Right, true);
  const double toLock = trial.Until([&] { return trial.OuterLock() >= lock * 0.99f; }, "full lock");
  trial.Hold(Key::Right, false);
  const double toCentre =
      trial.Until([&] { return std::abs(trial.OuterLock()) <= lock * 0.01f; }, "the straight ahead");
  return {toLock, toCentre};
}

BENCHMARK("feel", [](const Options& given) {
  Options options = given;
  options.game.scene = "ingame";
  for (int number = 1; number <= kCarCount; ++number) {
    const std::string car = fmt::format("car{}", number);
    Driver driver(options);
    const auto measure = [&](std::string_view name, double (*how)(Trial&)) {
      Trial trial(driver, car);
      Report(fmt::format("{}.{}", car, name), how(trial));
    };
    measure("brake_g", BrakeG);
    measure("coast_kmh_s", CoastKmhS);
    measure("zero_to_30_s", ZeroTo30S);
    measure("turn_circle_m", TurnCircleM);
    measure("lateral_g_mid", LateralGMid);
    measure("lateral_g_top", LateralGTop);
    // The worst of several places along a road block, since a corner may meet the barrier at a join.
    double scrape = 1;
    for (int place = 0; place < kScrapePlaces; ++place) {
      Trial trial(driver, car);
      scrape =
          std::min(scrape, ScrapeKeepAt(trial, kBarrierLength * static_cast<float>(place) / kScrapePlaces));
    }
    Report(car + ".scrape_keep", scrape);
    // How deep the last step before the blow lands in the barrier decides how far the vehicle is pushed
    // back out, so the run-ups differ by fractions of the way that it goes in a step, and the mean is kept.
    double bounce = 0;
    for (int runUp = 0; runUp < kBounceRunUps; ++runUp) {
      Trial trial(driver, car);
      const float back =
          kWallSpeed / kToKmh * engine::kPhysicsStep * static_cast<float>(runUp) / kBounceRunUps;
      bounce += BounceM(trial, back) / kBounceRunUps;
    }
    Report(car + ".bounce_m", bounce);
    Trial trial(driver, car);
    const auto [lock, centre] = LockAndCentreS(trial);
    Report(car + ".lock_s", lock);
    Report(car + ".centre_s", centre);
  }
});

}  // namespace
}  // namespace playtest
