/*
 * Starts the game on a desktop: the command line fills the options, then one loop drives frames
 * until the game wants to quit. The game is constructed before the window opens, because its
 * constructor provides the device and sets the screen size that the window takes. A standard
 * exception from start-up or from a frame ends the run with one line on the terminal and exit code
 * 1.
 */
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"

namespace {

constexpr std::chrono::milliseconds kHiddenFrame{50};

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An XDG_DATA_HOME that is set but empty counts as unset. Without HOME as well, the folder is
  // relative to the working directory.
  return data && *data ? fmt::format("{}/haulpark", data)
                       : fmt::format("{}/.local/share/haulpark", home ? home : ".");
}

void ProvideDesktop() {
  engine::Provide<engine::Device>(engine::MakeDesktopDevice());
  engine::Provide<engine::RandomStream>(std::make_unique<engine::RandomStream>(std::random_device()()));
}

void Play(const app::GameOptions& options, bool fullScreen) {
  using Clock = std::chrono::steady_clock;
  app::Game game(options, ProvideDesktop);
  engine::Display& display = engine::TheDisplay();
  display.OpenWindow({"Haulpark", engine::TheScreen().Size(), fullScreen});
  std::unique_ptr<engine::AudioDevice> speakers = engine::OpenSpeakers(/*libraryLogs=*/options.verbose);
  if (!speakers) {
    engine::LogWarning("No audio device: running silently");
    fmt::print(stderr, "haulpark: no sound device was found, so the game plays without sound\n");
    speakers = engine::AudioDevice::CreateDefault();
  }
  engine::Provide<engine::AudioDevice>(std::move(speakers));
  for (Clock::time_point last = Clock::now(); !game.WantsToQuit();) {
    // A hidden window still gets its frames, but at least 50 ms apart, so at most about 20 a
    // second.
    std::this_thread::sleep_until(display.IsHidden() ? last + kHiddenFrame : display.NextFrame(last));
    display.PollWindow();
    const Clock::time_point now = Clock::now();
    // The exchange yields the previous frame's start while storing this one, so the step covers
    // the whole time between the two, sleep included.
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
