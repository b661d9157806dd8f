#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/platform/device.h"

namespace {

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  return data && *data ? fmt::format("{}/haulpark", data)
                       : fmt::format("{}/.local/share/haulpark", home ? home : ".");
}

void ProvideDesktop() {
  engine::Provide<engine::Device>(engine::MakeDesktopDevice());
  engine::Provide<engine::RandomStream>(std::make_unique<engine::RandomStream>(std::random_device()()));
}

void Play(const app::GameOptions& options, [[maybe_unused]] bool fullScreen) {
  using Clock = std::chrono::steady_clock;
  app::Game game(options, ProvideDesktop);
  for (Clock::time_point last = Clock::now(); !game.WantsToQuit();) {
    const Clock::time_point now = Clock::now();
    game.Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
  }
}

}  // namespace

int main(int count, char** arguments) {
  app::TuneAllocator();
  app::GameOptions options{.dataFolder = DefaultDataFolder()};
  bool fullScreen = false;
  engine::CommandLine commandLine("haulpark", "Park buses and trucks against the clock.");
  options.Declare(commandLine);
  commandLine.Flag("--fullscreen", fullScreen, "Fill the screen");
  if (const std::optional<int> exitCode = commandLine.Parse(count, arguments)) return *exitCode;
  try {
    Play(options, fullScreen);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "haulpark: {}\n", error.what());
    return 1;
  }
}
