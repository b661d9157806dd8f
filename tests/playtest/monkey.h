#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/core/random.h"
#include "playtest/driver.h"

namespace playtest {

/// Plays at random: taps, drags, keys, trips to the background, clock jumps and restarts. Now and then it
/// lets the autopilot win a level, to get behind the results.
class Monkey {
 public:
  explicit Monkey(Driver& driver);

  /// Throws Failure, with its last moves, on a fault, a debt or a screen that it cannot leave.
  void Play(double seconds);
  /// How often each scene was entered.
  const std::map<std::string, int>& Visits() const { return visits_; }

 private:
  void Move();
  void Touch(engine::Vec2 way, double seconds);
  void Line(const std::string& line);
  void GoAway();
  void TryAutopilot();
  void Watch();
  void Note(std::string move);

  Driver& driver_;
  engine::RandomStream random_;  ///< its own, so that it leaves the game's draws alone
  std::deque<std::string> lastMoves_;
  std::map<std::string, int> visits_;
  std::string scene_;
  bool justArrived_ = false;
  double now_ = 0, enteredAt_ = 0, touchableAt_ = 0;
};

}  // namespace playtest
