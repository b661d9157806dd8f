/*
 * Plays a level by following its route with a player's controls. PlayLevel waits for the vehicle,
 * measures it, and hands each route step to PlayStep; driving, parking and waiting all advance the
 * game through Frame, which lets the hands act, runs one frame and checks for a win or a loss.
 * Steering and speed are decided from Seen, a view that is late by the hands' latency and then
 * carried forward. A win ends the loops quietly, while anything that goes wrong leaves as an
 * exception through Fail.
 */
#include "playtest/autopilot/pilot.h"

#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rays.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/physics/wheel_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/key_binding.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/level/car_park_ui_ctrl.h"
#include "gameplay/triggers/parking.h"
#include "gameplay/vehicle/car_machine_ctrl.h"
#include "playtest/commands.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

using engine::Flat;
using engine::Object;
using engine::Ref;
using engine::Time;
using engine::Vec3;
using gameplay::CarParkGameRule;

constexpr float kApproach = 20;        // metres of straight line before a bay's middle
constexpr float kReverseSpeed = 2.5f;  // m/s
constexpr float kCreep = 0.6f;         // m/s
constexpr float kStuckSeconds = 2.5f;
constexpr float kSharpestHitch = 0.6f;     // radians, in reverse
constexpr float kHitchGain = 0.5f;         // a metre
constexpr float kPaceMisjudgement = 0.1f;  // of the safe speed, either way
constexpr float kCornering = 0.9f;         // of the grip it has felt
constexpr float kPlayersCornering = 0.6f;  // of the autopilot's

/// How far behind the object's origin its last axle is.
float LastAxleOf(const Object& body) {
  float last = 0;
  for (const auto& wheel : engine::WheelCollider::AllOn(*body.Get<engine::RigidBody>())) {
    last = std::min(last, body.ToLocal(wheel->object->Position()).z);
  }
  return last;
}

/// Of the circle that leaves a point along its heading and passes through the goal; positive to the right.
float CurveThrough(Vec3 from, Vec3 forward, Vec3 goal) {
  const Vec3 way = Flat(goal - from);
  // Twice the sideways distance over the squared distance. A goal 10 metres ahead and 2 to the
  // right gives 4 / 104, a radius of 26 metres. The goal must not coincide with the starting
  // point, as the distance is the divisor.
  return 2 * engine::Dot(way, engine::Cross(engine::kUp, engine::Normalized(Flat(forward)))) /
         engine::Dot(way, way);
}

}  // namespace

Pilot::Pilot(Driver& givenDriver, Hands::Kind kind)
    : driver(givenDriver),
      hands(kind, static_cast<unsigned>(givenDriver.options.seed)),
      sight_(hands.Latency()) {}

engine::CarController& Pilot::Car() const { return *CarParkGameRule::single()->userCar; }
Ref<Object> Pilot::Trailer() const {
  const Ref<Object> trailer = Car().Get<gameplay::CarMachineCtrl>()->carTrailer;
  // An inactive trailer counts as none, so callers need to test only for null.
  return trailer && trailer->IsActive() ? trailer : nullptr;
}
float Pilot::ForwardSpeed() const { return Seen().forwardSpeed; }

const Pilot::Glimpse& Pilot::Seen() const {
  // The delayed view takes one sample a frame; asking again in the same frame must not feed it
  // twice or compare a look with itself.
  if (seenFrame_ == Time().frame) return seen_;
  seenFrame_ = Time().frame;
  Glimpse now;
  const Object& car = *Car().object;
  now.car = {car.Position(), car.Rotation()};
  if (const Ref<Object> trailer = Trailer()) now.trailer = {trailer->Position(), trailer->Rotation()};
  now.forwardSpeed = Car().Get<engine::RigidBody>()->LocalVelocity().z;
  now.steering = Car().steerInput;
  now.time = Time().game;
  const Glimpse late = sight_.See(now);
  // How fast it turns shows in how its heading has changed since the last look.
  const double interval = late.time - lastLook_.time;
  seen_ = late;
  // In degrees a second: 3 degrees within 0.1 seconds make 30. When the late look has not
  // advanced, the interval is 0 and the former rate is kept.
  seen_.turning = lastLook_.time >= 0 && interval > 0
                      ? engine::AngleDifference(lastLook_.car.Heading(), late.car.Heading()) /
                            static_cast<float>(interval)
                      : lastLook_.turning;
  // The look is stored as it was seen, before it is carried on, so the next rate comes from two
  // real headings.
  lastLook_ = late;
  lastLook_.turning = seen_.turning;
  // What is seen late is carried on, along the curve it was on, to where it must be by now.
  const float latency = static_cast<float>(hands.Latency());
  const engine::Quat turn = engine::AroundAxis(engine::kUp, seen_.turning * latency);
  // The straight line between two points of an arc points along half the turn. At 40 degrees a
  // second and 0.25 seconds of latency the heading turns by 10 degrees and the shift points 5
  // degrees round. Without latency nothing changes.
  const Vec3 since = engine::AroundAxis(engine::kUp, seen_.turning * latency / 2) * seen_.car.Forward() *
                     seen_.forwardSpeed * latency;
  for (Pose* pose : {&seen_.car, &seen_.trailer}) {
    pose->position += since;
    pose->rotation = turn * pose->rotation;
  }
  return seen_;
}

void Pilot::Fail(const std::string& what) const {
  // Reports the vehicle's true position, not the one the pilot sees.
  const Vec3 at = Car().object->Position();
  throw Failure(fmt::format("{} in step {} at [{:.1f}, {:.1f}] heading {:.0f}", what, step_, at.x, at.z,
                            Car().object->Angles().y));
}

void Pilot::PlayLevel() {
  AwaitVehicle();
  for (const engine::Data route = RouteOf(CarParkGameRule::single()->level);
       const engine::Data& step : route.Items()) {
    // A win may come in the middle of a step; the remaining steps are then dropped.
    if (CarParkGameRule::single()->isWin) break;
    ++step_;
    PlayStep(*this, step);
  }
  // This condition never holds. The wait ends when Frame reports the win, or fails after 25
  // seconds.
  WaitUntil([] { return false; }, "the win", 25);
  hands.LetGo();
}

void Pilot::AwaitVehicle() {
  driver.Until([] { return CarParkGameRule::single() && CarParkGameRule::single()->userCar; }, "the vehicle");
  Frame();
  rearAxle_ = LastAxleOf(*Car().object);
  const Ref<Object> cube = Car().object->Child("ParkCube");
  const auto box = cube->Get<engine::BoxCollider>();
  // The distance from the vehicle's origin to the front face of its box, used to tell what is
  // beside the vehicle from what is ahead.
  front_ = Car().object->ToLocal(cube->ToWorld(box->center + Vec3(0, 0, box->size.z / 2))).z;
  if (Trailer()) trailerAxle_ = LastAxleOf(*Trailer());
}

bool Pilot::Frame() {
  const Ref<CarParkGameRule> rule = CarParkGameRule::single();
  if (rule->isWin) return false;
  // Must come before the frame, so that the events pushed by the hands are there for it.
  hands.Act();
  driver.Frame();
  // While the game's time stands still, the screen is tapped until it moves on. The limit uses
  // real time, because game time would not reach it.
  for (const double giveUp = Time().real + 30;
       Time().scale == 0 && !rule->isWin && !rule->uiCtrl->isShowFail;) {
    if (Time().real > giveUp) Fail("the game stands");
    hands.LetGo();
    driver.Wait(0.3);
    // One tap takes two calls, down and then up, each with a frame of its own.
    for (int half = 0; half < 2; ++half) {
      hands.TapScreen();
      driver.Frame();
    }
  }
  if (rule->isFail) Fail("out of time");
  if (rule->uiCtrl->isShowFail) Fail("crashed");
  return !rule->isWin;
}

void Pilot::WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
  Lagged<bool> noticed(hands.Latency());
  // The condition passes through the same delay as sight, so a player's hands also notice it late.
  for (const double end = Time().game + seconds; !noticed.See(condition());) {
    hands.Hold("Gas", false);
    hands.Hold("Brake", true);
    // A win also ends the wait, so returning does not prove that the condition came true.
    if (!Frame()) return;
    if (Time().game > end) Fail("waited in vain for " + what);
  }
}

void Pilot::Wait(double seconds) {
  const double end = Time().game + seconds;
  // The extra second leaves room for noticing the end late without failing.
  WaitUntil([&] { return Time().game >= end; }, "time to pass", seconds + 1);
}

void Pilot::SelectGear(bool reverse) {
  const auto isSelected = [&] {
    const auto panel = Car().Get<gameplay::CarMachineCtrl>()->ui;
    return panel && (panel->carRunDir->axisMultiplier < 0) == reverse;
  };
  bool pressed = false;
  WaitUntil(
      [&] {
        // Presses and releases in turn until the gear is in, since holding on would be only a
        // single press.
        hands.Hold(reverse ? "Reverse" : "Drive", pressed = !pressed && !isSelected());
        return isSelected();
      },
      "the gear");
}

// The point that is kept on the course: the vehicle's last axle, or the trailer's when that is
// pushed backwards.
Vec3 Pilot::GuidedPoint(bool reverse) const {
  return reverse && Trailer() ? Seen().trailer.ToWorld({0, 0, trailerAxle_})
                              : Seen().car.ToWorld({0, 0, rearAxle_});
}

float Pilot::SteeringTowards(const Course& course, bool reverse) const {
  const engine::CarController& car = Car();
  const float speed = std::abs(ForwardSpeed());
  float curve = 0;
  if (reverse && Trailer()) {
    // The trailer is steered by the angle at the coupling, and that angle by the front wheels.
    const float length = -trailerAxle_;
    const float trailerCurve = CurveThrough(GuidedPoint(true), Seen().trailer.Forward(), course.Ahead(7));
    // The coupling angle that makes the trailer follow the curve: 0.1 a metre at a length of 5
    // metres gives about 0.46 radians. The limit keeps the trailer from folding in.
    const float wanted = engine::Clamp(std::atan(trailerCurve * length), -kSharpestHitch, kSharpestHitch);
    const float hitch =
        engine::AngleDifference(Seen().trailer.Heading(), Seen().car.Heading()) * engine::kToRadians;
    // The first term holds the present angle and the second corrects it. From straight, with 0.2
    // wanted, the curve is -0.1: the vehicle first steers the other way to swing the trailer
    // round.
    curve = std::sin(hitch) / length - kHitchGain * (wanted - hitch);
  } else {
    // Looks further ahead the faster it goes: 3.5 metres at a standstill and 8 at 10 m/s. The
    // circle is the same in both directions of travel, so reversing needs no change of sign.
    curve = CurveThrough(GuidedPoint(reverse), Seen().car.Forward(), course.Ahead(3.5f + 0.45f * speed));
  }
  // A share of full lock at this speed. It may go beyond 1 either way; the hands clamp it.
  return std::atan(curve * car.Wheelbase()) / std::atan(car.TightestCurve(speed) * car.Wheelbase());
}

void Pilot::HoldSpeed(float wanted, bool reverse) {
  const float speed = ForwardSpeed() * (reverse ? -1.f : 1.f);
  hands.Hold("Gas", speed < wanted && wanted > 0);
  // Between the wanted speed and 0.25 above it neither pedal is held, which keeps them from
  // alternating. A wanted speed of 0 holds the brake even at a standstill.
  hands.Hold("Brake", speed > wanted + 0.25f || wanted == 0);
}

bool Pilot::IsWayBlocked(float reach) const {
  const Object& car = *Car().object;
  const float speed = std::max(car.Get<engine::RigidBody>()->LocalVelocity().z, 0.f);
  // Three rays cover the vehicle's width. Their reach grows with the square of the speed, like a
  // braking distance: 14 m/s adds 28 metres.
  for (const float side : {-1.3f, 0.f, 1.3f}) {
    for (const engine::RayHit& hit :
         engine::CastRayThrough(car.ToWorld({side, 1.1f, 0}), car.Forward(), reach + speed * speed / 7)) {
      const engine::RigidBody* body = hit.collider->Body();
      if (hit.collider->trigger || !body || body->object->IsWithin(car)) continue;
      // What touches the vehicle's side is not in its way.
      if (hit.distance < front_) continue;
      // Other loose bodies do not count as a block.
      if (body->kinematic || body->object->Layer() == engine::LayerNamed("NpcCar")) return true;
    }
  }
  return false;
}

void Pilot::Drive(const Leg& leg) {
  SelectGear(leg.reverse);
  std::vector<Vec3> points{GuidedPoint(leg.reverse)};
  // A road may begin behind the vehicle.
  const Vec3 travel = Seen().car.Forward() * (leg.reverse ? -1.f : 1.f);
  // The search stops before the last point, so that one is kept even if it lies behind. The leg
  // must have at least one point.
  const auto first = std::find_if(leg.points.begin(), leg.points.end() - 1,
                                  [&](Vec3 point) { return engine::Dot(point - points[0], travel) > 0; });
  points.insert(points.end(), first, leg.points.end());
  Course::Limits limits = leg.limits;
  if (leg.reverse) limits.topSpeed = std::min(limits.topSpeed, Trailer() ? 2.6f : kReverseSpeed);
  // A player leaves a margin in the corners for what they see late.
  const float cornering = kCornering * (hands.Latency() > 0 ? kPlayersCornering : 1);
  Course course(points, limits);
  // Drawn once for the leg, so a player is steadily a little too fast or too slow, by up to a
  // tenth.
  const float pace = 1 + hands.Misjudgement(kPaceMisjudgement);

  double lastMoved = Time().game;
  Lagged<bool> blockage(hands.Latency());
  for (bool ahead = false; course.Remaining() > 0.15f; course.Follow(GuidedPoint(leg.reverse))) {
    // Rays are cast only in every fourth frame, and the last answer holds in between. In reverse
    // nothing is looked for.
    if (Time().frame % 4 == 0) ahead = !leg.reverse && IsWayBlocked();
    const bool blocked = blockage.See(ahead);
    const float steering = SteeringTowards(course, leg.reverse);
    hands.Steer(steering);
    // The margin of 0.3 covers the 0.25 that HoldSpeed lets the speed run over. The creep keeps
    // the vehicle moving to the end of the course, where it would otherwise stop short.
    HoldSpeed(blocked ? 0 : std::max(course.Speed(grip_.Sideways() * cornering) * pace - 0.3f, kCreep),
              leg.reverse);
    if (!Frame()) return;
    grip_.Feel(ForwardSpeed(), Seen().turning * engine::kToRadians, Seen().steering, Time().step);
    // Standing behind an obstacle or without control is not being stuck, so the clock starts
    // afresh.
    if (blocked || !Car().canControl || std::abs(ForwardSpeed()) > 0.25f) lastMoved = Time().game;
    if (Time().game - lastMoved < kStuckSeconds) continue;
    BackOff(leg.reverse, steering);
    lastMoved = Time().game;
  }
  if (limits.stopsAtEnd) WaitUntil([&] { return std::abs(ForwardSpeed()) < 0.05f; }, "the standstill");
}

void Pilot::BackOff(bool reverse, float steering) {
  const Vec3 at = Car().object->Position();
  engine::LogWarning("The autopilot is stuck at [{:.1f}, {:.1f}]", at.x, at.z);
  SelectGear(!reverse);
  for (const double end = Time().game + 2; Time().game < end && Frame();) {
    // Opposite lock in the opposite gear keeps turning the vehicle the way it meant to go. With a
    // trailer it backs off straight.
    hands.Steer(Trailer() ? 0 : -steering);
    HoldSpeed(2, !reverse);
  }
  SelectGear(reverse);
}

void Pilot::DriveOnto(const Object& place, Leg approach) {
  const Object& car = *Car().object;
  const Vec3 from = approach.points.empty() ? Seen().car.position : approach.points.back();
  const Vec3 axis = engine::Normalized(Flat(place.Forward()));
  // Points from the approach into the bay, so the bay can be entered from either end.
  const Vec3 inward = axis * engine::Sign(engine::Dot(place.Position() - from, axis));
  const Ref<Object> cube = car.Child("ParkCube");
  const float middle = car.ToLocal(cube->ToWorld(cube->Get<engine::Collider>()->center)).z;
  const float guided =
      approach.reverse && Trailer() ? car.ToLocal(Trailer()->Position()).z + trailerAxle_ : rearAxle_;
  const float room = engine::Dot(place.Position() - from, inward);
  // The point for lining up is added only when more than 26 metres are left along the bay; nearer
  // than that it would lie too close or behind.
  if (room > kApproach + 6) approach.points.push_back(place.Position() - inward * kApproach);
  // The course guides an axle, but the vehicle's middle has to be in the bay. With the axle 1.4
  // metres behind the middle, the goal is 1.4 metres short of the bay's middle going forwards, and
  // as far beyond it in reverse.
  approach.points.push_back(place.Position() + inward * (guided - middle) * (approach.reverse ? -1.f : 1.f));
  approach.limits.stopsAtEnd = true;
  Drive(approach);
}

void Pilot::Shunt(const Object& place, bool reverse) {
  const Vec3 axis = engine::Normalized(Flat(place.Forward()));
  const Vec3 outward = axis * engine::Sign(engine::Dot(Seen().car.Forward(), axis)) * (reverse ? 1.f : -1.f);
  // Pulls out in the other gear, through points 6 and 14 metres from the bay, to gain room for
  // another try.
  Drive({{place.Position() + outward * 6.f, place.Position() + outward * 14.f},
         {.topSpeed = 4, .stopsAtEnd = true},
         !reverse});
}

void Pilot::Park(const Object& place, Leg approach) {
  const Ref<gameplay::ParkArea> bay = place.GetInChildren<gameplay::ParkArea>();
  // Tells whether the place still exists before each new attempt uses it.
  const engine::Handle target = &place;
  for (int attempt = 0; attempt < 3 && target; ++attempt) {
    DriveOnto(place, approach);
    if (!bay) return;
    Wait(0.15);
    // A bay that is gone or whose time is already running has accepted the vehicle; only then is
    // it worth waiting for.
    if (!bay || bay->time > 0)
      return WaitUntil([&] { return !bay || bay->succeed || !bay->IsRunning(); }, "the bay");
    if (CarParkGameRule::single()->isWin) return;
    Shunt(place, approach.reverse);
    // The next attempt starts from where the shunt ended, so the original approach is not driven
    // again.
    approach.points.clear();
  }
  Fail("cannot get inside " + place.name);
}

void Pilot::Tap(const Object& control) {
  if (hands.UsesKeys()) {
    const Ref<engine::KeyBinding> binding = control.Get<engine::KeyBinding>();
    if (!binding || binding->keys.empty()) Fail(control.name + " has no key");
    return PlayLine(driver, fmt::format("key {} 0.1", engine::ToData(binding->keys.front()).AsText()));
  }
  const engine::Vec2 middle = engine::ScreenCenterOf(control);
  // A stroke that ends where it began is a tap of 0.1 seconds.
  Stroke(driver, middle, middle, 0.1);
}

}  // namespace playtest
