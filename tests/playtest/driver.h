#pragma once

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "playtest/recorder.h"
#include "support/temporary_folder.h"

namespace playtest {

/// A step of a test that did not hold.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game itself went wrong, whatever the test was doing.
class Fault : public Failure {
 public:
  using Failure::Failure;
};

struct Options {
  app::GameOptions game;  ///< without a data folder, the run gets a temporary one
  int seed = 1;
  int fps = 60;
  std::string date = "2025-06-15T12:00:00";
  std::string record;  ///< a WAV file for what a player would hear, saved when the driver finishes

  void Declare(engine::CommandLine& commandLine);
};

/// Runs the real game headless on a simulated clock. No frame runs until it is asked for, so preferences
/// that are set first are the starting state. Whatever runs frames throws Fault on a fault.
class Driver {
 public:
  explicit Driver(Options options = {});

  void Frame();
  void Wait(double seconds);
  /// Runs frames until the condition holds. `what` names it in the failure.
  void Until(const std::function<bool()>& condition, const std::string& what, double seconds = 30);
  /// Quits and starts the game again with the same data folder, calendar and installed packages.
  void Restart();
  /// Quits, and fails if that caused a fault.
  void Finish();
  bool HasQuit() const { return !game_ || game_->WantsToQuit(); }

  /// Plays script lines. `name` is for the failure's message.
  void Run(std::string_view script, std::string_view name = "script");

  int Logged(std::string_view text) const;
  /// Lets go of the lines logged so far, for a long run that weighs the game's own memory.
  void ForgetLog() { std::vector<std::string>().swap(log_); }

  /// A change takes effect with the next restart; `fps` at once.
  Options options;
  /// Runs before each frame, for whatever plays alongside the script.
  std::function<void()> beforeFrame;
  /// The script's next line while one is played, for a line that carries on into it; empty at the end.
  std::string nextLine;

 private:
  void Start(std::int64_t utcMilliseconds);
  void FailOnFault();

  std::optional<test::TemporaryFolder> scratch_;  // only when no data folder is given
  std::vector<std::string> log_;
  std::string fault_;
  std::optional<app::Game> game_;
  std::optional<Recorder> recorder_;
};

}  // namespace playtest
