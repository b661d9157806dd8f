#pragma once

#include <string>

namespace meta {

/// Hands out one unit for each interval of the wall clock, also those that passed while the game was closed.
class RefillTimer {
 public:
  RefillTimer(std::string firstRunKey, std::string stampKey)
      : firstRunKey_(std::move(firstRunKey)), stampKey_(std::move(stampKey)) {}

  /// True on the very first run, when it stamps the first interval.
  bool Start(float secondsForOne);
  /// The units that have fallen due. Taking any starts a full new interval, so the remainder is dropped.
  int TakeDueUnits();
  float SecondsToNext() const { return secondsToNext_; }

 private:
  std::string firstRunKey_, stampKey_;
  float interval_ = 1;
  float secondsToNext_ = 0;
};

}  // namespace meta
