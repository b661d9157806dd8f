#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/command_line.h"

namespace app {

/// What the game and its test driver are both started with.
struct GameOptions {
  std::string dataFolder;
  std::string settingsFile;
  std::string size = "1280x720";
  std::string scene;  ///< to start in, in place of the splash
  bool verbose = false;

  void Declare(engine::CommandLine& commandLine);
};

/// One run of the game, from reading its settings and saves to its last commit.
class Game {
 public:
  /// `provideBackends` chooses the run's device, clocks and the like before anything uses them.
  /// A bad option or settings file throws, with one line for the player.
  Game(const GameOptions& options, const std::function<void()>& provideBackends);

  void Frame(double seconds);
  bool WantsToQuit() const { return world_.WantsToQuit(); }

 private:
  engine::World world_;
  std::string scene_;
  int framesInScene_ = 0;
  std::optional<int> drawnBeforeScene_;  ///< until the new scene has been settled
};

/// Keeps the allocator from handing memory back between frames, which a software renderer pays for dearly:
/// blocks up to a picture of the screen stay. Larger ones, such as music and photographs, go straight back.
/// The first call of a program that draws.
void TuneAllocator();

}  // namespace app
