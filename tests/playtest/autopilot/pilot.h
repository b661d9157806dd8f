#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/reflect.h"
#include "playtest/autopilot/course.h"
#include "playtest/autopilot/hands.h"
#include "playtest/driver.h"

/// Adds a kind of route step, named by its first key: `ROUTE_STEP("sell", [](Pilot& pilot, const Data& step)
/// {...});`
#define ROUTE_STEP(key, ...) ENGINE_AT_START(::playtest::RegisterRouteStep(key, __VA_ARGS__))

namespace engine {
class CarController;
}

namespace playtest {

inline constexpr int kLevelCount = 40;
inline constexpr int kCarCount = 8;

/// Values as they were a moment ago, for what a player sees late.
template <class T>
class Lagged {
 public:
  explicit Lagged(double latency) : latency_(latency) {}

  /// Takes in the value of this frame, and gives the one that is seen now.
  const T& See(T now) {
    const double time = engine::Time().game;
    past_.emplace_back(time, std::move(now));
    while (past_.size() > 1 && past_[1].first <= time - latency_) past_.pop_front();
    return past_.front().second;
  }

 private:
  double latency_;
  std::deque<std::pair<double, T>> past_;
};

/// Plays the running level along its route. It looks at the world, and changes it only through its Hands.
class Pilot {
 public:
  struct Leg {
    std::vector<engine::Vec3> points;  ///< for the rear axle, or in reverse for the last axle
    Course::Limits limits;
    bool reverse = false;
  };

  explicit Pilot(Driver& givenDriver, Hands::Kind kind = Hands::Kind::analogue);

  /// Until the level is won. Throws Failure, saying where, when it is lost or the route runs out.
  void PlayLevel();

  // For route steps. Each returns at once when the level has been won.
  void Drive(const Leg& leg);
  /// Stands with the middle of "ParkCube" on the object, along its axis; shunts if a bay there is not
  /// content.
  void Park(const engine::Object& place, Leg approach);
  /// Stands, with the brake on, until the condition holds.
  void WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 60);
  void Wait(double seconds);
  /// One frame, in which tip cards are tapped away. False once the level has been won.
  bool Frame();
  engine::CarController& Car() const;
  /// Whether traffic or machinery is straight ahead, within so many metres and the distance to stop in.
  bool IsWayBlocked(float reach = 8) const;
  /// Taps a button on the screen, or presses the key that it shows.
  void Tap(const engine::Object& control);

  Driver& driver;
  Hands hands;

 private:
  /// Where a body was seen.
  struct Pose {
    engine::Vec3 position{0};
    engine::Quat rotation{1, 0, 0, 0};

    engine::Vec3 ToWorld(engine::Vec3 local) const { return position + rotation * local; }
    engine::Vec3 Forward() const { return rotation * engine::kForward; }
    float Heading() const { return engine::ToAngles(rotation).y; }
  };
  /// What the pilot sees of its vehicle.
  struct Glimpse {
    Pose car, trailer;
    float forwardSpeed = 0;
    float turning = 0;   ///< degrees a second, clockwise
    float steering = 0;  ///< the share of full lock that the steering wheel shows
    double time = 0;     ///< when it was seen
  };

  /// The vehicle as it is seen in this frame: as it is, or as it was a moment ago.
  const Glimpse& Seen() const;
  void AwaitVehicle();
  void SelectGear(bool reverse);
  engine::Vec3 GuidedPoint(bool reverse) const;
  engine::Ref<engine::Object> Trailer() const;
  float ForwardSpeed() const;
  float SteeringTowards(const Course& course, bool reverse) const;
  void HoldSpeed(float wanted, bool reverse);
  void BackOff(bool reverse, float steering);
  void Shunt(const engine::Object& place, bool reverse);
  void DriveOnto(const engine::Object& place, Leg approach);
  [[noreturn]] void Fail(const std::string& what) const;

  Grip grip_;
  mutable Lagged<Glimpse> sight_;
  mutable Glimpse seen_, lastLook_{.time = -1};
  mutable int64_t seenFrame_ = -1;
  int step_ = 0;
  float rearAxle_ = 0;     ///< along the vehicle
  float front_ = 0;        ///< of the bumpers, along the vehicle
  float trailerAxle_ = 0;  ///< behind the coupling
};

void RegisterRouteStep(const std::string& key, void (*play)(Pilot&, const engine::Data&));
/// A step's points (under `key`), `speed`, `radius`, `reverse` and `stop`.
Pilot::Leg LegOf(const engine::Data& step, std::string_view key);
/// The steps of a level's route, filled in with the parameters of its layout.
engine::Data RouteOf(int level);
void PlayStep(Pilot& pilot, const engine::Data& step);

}  // namespace playtest
