#pragma once

#include <optional>
#include <string>
#include <string_view>

// Timers that run on while the game is closed keep a stamp in the preferences: the local day of the year
// times 86400, plus the seconds since midnight. A stamp has no year, so it starts again on 1 January.
namespace shell {

double StampNow();
/// Nothing when the key holds no number. A decimal comma is read like a point.
std::optional<double> LoadStamp(std::string_view key);
/// Stores the stamp `wait` seconds from now, and gives it.
double Restamp(std::string_view key, double wait);

/// The stored stamp of a timer that is never set more than `wait` ahead, mended if need be: one from last
/// year is moved into this year's count, and one that is unreadable or just ahead (the clock was set back)
/// starts a new wait. Cheap enough for every frame, which also carries a running timer over New Year.
double LoadDueStamp(std::string_view key, double wait);

/// "01:15" for 75.9 seconds. The minutes go past 59, and less than nothing is "00:00".
std::string MinutesText(float seconds);
/// MinutesText below an hour, and "01:02:05" from then on, without whole days.
std::string CountdownText(float seconds);

}  // namespace shell
