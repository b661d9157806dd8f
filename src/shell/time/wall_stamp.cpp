/*
 * Turns the local clock into second counts within the year and keeps them as text in the
 * preferences. `Restamp` writes a due time, `LoadDueStamp` reads it back and repairs or restarts
 * it, and the text functions format the seconds that are left.
 */
#include "shell/time/wall_stamp.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"

namespace shell {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

engine::LocalTime Today() { return engine::RunState<engine::WallClock>().Local(); }

int LengthOfLastYear() { return (std::chrono::year(Today().year - 1).is_leap() ? 366 : 365) * kDay; }

double Store(std::string_view key, double stamp) {
  engine::Prefs().SetText(key, engine::ToText(stamp));
  return stamp;
}

}  // namespace

double StampNow() {
  const engine::LocalTime now = Today();
  // Day 2 at 01:00 gives 2 * 86400 + 3600 = 176400.
  return now.dayOfYear * kDay + now.secondsOfDay;
}

std::optional<double> LoadStamp(std::string_view key) {
  const auto stamp = engine::ParseDouble(engine::ReplaceAll(engine::Prefs().GetText(key), ",", "."));
  // Infinities and NaN are treated like unreadable text.
  return stamp && std::isfinite(*stamp) ? stamp : std::nullopt;
}

double Restamp(std::string_view key, double wait) { return Store(key, StampNow() + wait); }

double LoadDueStamp(std::string_view key, double wait) {
  const double latest = StampNow() + wait;
  std::optional<double> stamp = LoadStamp(key);
  // More than a day too far ahead is taken for last year's count. A 2-hour wait set on day 365 at
  // 23:00 is due on "day 366" at 01:00; read on day 1 at 00:30, it loses 365 days and falls due at
  // 01:00 today.
  if (stamp && *stamp > latest + kDay) stamp = Store(key, *stamp - LengthOfLastYear());
  return stamp && *stamp <= latest ? *stamp : Restamp(key, wait);
}

std::string MinutesText(float seconds) {
  const auto whole = static_cast<long long>(std::max(seconds, 0.f));
  return fmt::format("{:02}:{:02}", whole / kMinute, whole % kMinute);
}

std::string CountdownText(float seconds) {
  if (seconds < kHour) return MinutesText(seconds);
  // Rounds to milliseconds before cutting to seconds, so 3661.9998 counts as 3662 and not 3661.
  const long long whole = std::llround(seconds * 1000.0) / 1000;
  return fmt::format("{:02}:{:02}:{:02}", whole % kDay / kHour, whole % kHour / kMinute, whole % kMinute);
}

}  // namespace shell
