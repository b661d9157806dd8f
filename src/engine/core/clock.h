#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// The length of a physics step in seconds of game time.
inline constexpr float kPhysicsStep = 0.02f;

/// The three clocks of the frame loop, in seconds since the start of the run.
struct Clocks {
  float scale = 1;         ///< game time for each second of unscaled time
  float step = 0;          ///< game time of this frame; kPhysicsStep inside a physics step
  float unscaledStep = 0;  ///< real time of this frame, capped after a stall and 0 while suspended
  float realStep = 0;
  float physicsBlend = 0;  ///< how far the frame is past the last physics step, in steps
  double game = 0;
  double unscaled = 0;
  double real = 0;
  std::int64_t frame = 0;
};

/// The clocks of the running world. Game code changes the scale through the shell's TimeManager.
Clocks& Time();

/// A moment on the device's calendar.
struct LocalTime {
  int year = 1970, month = 1, day = 1;
  int dayOfYear = 1;        ///< from 1
  double secondsOfDay = 0;  ///< since local midnight
};

/// The device's calendar clock, reached by `RunState<WallClock>()`.
class WallClock {
 public:
  static std::unique_ptr<WallClock> CreateDefault();
  virtual ~WallClock() = default;

  virtual std::int64_t UtcMilliseconds() const = 0;
  virtual LocalTime Local() const = 0;
};

/// A wall clock in the UTC zone that follows the real clock of the frame loop and can be moved by hand.
class SimulatedWallClock : public WallClock {
 public:
  explicit SimulatedWallClock(std::int64_t startUtcMilliseconds) : start_(startUtcMilliseconds) {}
  static std::int64_t Moment(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

  std::int64_t UtcMilliseconds() const override;
  LocalTime Local() const override;
  void Skip(double seconds);

 private:
  std::int64_t start_;
};

}  // namespace engine
