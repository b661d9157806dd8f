/*
 * Supplies calendar time from the system clock or from a simulated one. Both count UTC
 * milliseconds since 1970 and share one conversion to calendar parts, differing in the zone
 * function they pass. The simulated clock adds the frame loop's real time to a movable start.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// The time of day keeps its fraction: 12:30:15 and 250 milliseconds gives 45015.25.
LocalTime ToCalendar(std::int64_t milliseconds, std::tm* (*split)(const std::time_t*, std::tm*)) {
  const std::time_t seconds = milliseconds / 1000;
  std::tm parts{};
  split(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_yday + 1,
          parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec +
              static_cast<double>(milliseconds % 1000) / 1000};
}

class SystemWallClock final : public WallClock {
 public:
  std::int64_t UtcMilliseconds() const override {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
  }
  LocalTime Local() const override { return ToCalendar(UtcMilliseconds(), localtime_r); }
};

}  // namespace

std::unique_ptr<WallClock> WallClock::CreateDefault() { return std::make_unique<SystemWallClock>(); }

std::int64_t SimulatedWallClock::Moment(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  // Days are widened to 64 bits before multiplying. Midnight on 2 January 1970 is one day, so
  // 86400000.
  return (std::int64_t{date.time_since_epoch().count()} * 86400 + hour * 3600 + minute * 60 + second) * 1000;
}

std::int64_t SimulatedWallClock::UtcMilliseconds() const { return start_ + std::llround(Time().real * 1000); }
LocalTime SimulatedWallClock::Local() const { return ToCalendar(UtcMilliseconds(), gmtime_r); }
void SimulatedWallClock::Skip(double seconds) { start_ += std::llround(seconds * 1000); }

}  // namespace engine
