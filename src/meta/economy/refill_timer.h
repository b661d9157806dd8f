#pragma once

#include <string>

namespace meta {

/// Hands out one unit for each interval of the wall clock, also those that passed while the game was closed.
class RefillTimer {
 public:
  /// What a look at the clock found.
  struct Due {
    int units = 0;      ///< fallen due; taking any starts a full new interval, so the remainder is dropped
    float wait = 0;     ///< seconds from now to the stamp as it stood: at most 0 when units fell due
    bool late = false;  ///< more than an interval overdue, when the wait shown keeps its value a frame
  };

  RefillTimer(std::string firstRunKey, std::string stampKey)
      : firstRunKey_(std::move(firstRunKey)), stampKey_(std::move(stampKey)) {}

  /// True on the very first run, when it stamps the first interval.
  bool Start(float secondsForOne);
  Due TakeDueUnits();

 private:
  std::string firstRunKey_, stampKey_;
  float interval_ = 1;
};

}  // namespace meta
