#include "app/game.h"

#include <fmt/format.h>
#include <malloc.h>

#include <fstream>

#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/display.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace app {
namespace {

constexpr int kLargestScreen = 8192;
constexpr std::streamoff kLargestLog = 4 << 20;
/// The frames in which a new scene builds itself.
constexpr int kFramesToSettle = 2;

void SetScreenSize(const std::string& size) {
  const std::vector<std::string> sides = engine::Split(size, "x");
  const auto side = [&](size_t index) {
    const int pixels = sides.size() == 2 ? engine::ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < 16 || pixels > kLargestScreen)
      throw std::runtime_error("--size is WIDTHxHEIGHT, such as 1280x720");
    return pixels;
  };
  engine::TheScreen().width = side(0);
  engine::TheScreen().height = side(1);
}

void ReadSettings(const std::string& file) {
  engine::ApplySettings(engine::ParseYaml(engine::files::Read(file), file));
}

/// Every line goes to the log file; errors, or with `verbose` all lines, also go to the terminal.
void OpenLog(const std::filesystem::path& file, bool verbose) {
  const auto stream = std::make_shared<std::ofstream>(file);
  engine::RunState<engine::LogBook>().AddSink(
      [stream, verbose](engine::LogLevel level, const std::string& line) {
        if (stream->tellp() < kLargestLog) *stream << line << std::endl;
        if (verbose || level >= engine::LogLevel::Error) fmt::print(stderr, "{}\n", line);
      });
}

}  // namespace

void GameOptions::Declare(engine::CommandLine& commandLine) {
  commandLine.Option("--data-dir", dataFolder, "The folder of the saves, the log and the cache");
  commandLine.Option("--settings", settingsFile, "A YAML file of settings");
  commandLine.Option("--size", size, "The screen's size, as WIDTHxHEIGHT");
  commandLine.Option("--scene", scene, "The scene to start in");
  commandLine.Flag("--verbose", verbose, "Print the whole log");
}

Game::Game(const GameOptions& options, const std::function<void()>& provideBackends) {
  provideBackends();
  SetScreenSize(options.size);
  if (!options.settingsFile.empty()) ReadSettings(options.settingsFile);
  engine::LoadScene(options.scene.empty() ? engine::SceneAt(0) : options.scene);

  const std::filesystem::path folder = std::filesystem::absolute(options.dataFolder);
  engine::TheDevice().dataFolder = folder;
  std::error_code reportedByThePreferences;
  std::filesystem::create_directories(folder, reportedByThePreferences);
  OpenLog(folder / "haulpark.log", options.verbose);
  engine::Prefs().Open(folder / "preferences.db");
}

void Game::Frame(double seconds) {
  world_.Frame(seconds);
  // The allocator is told to keep everything. Give back what the old scene leaves behind, and once more
  // what the building of the new one and the first upload of what it shows leave.
  const int drawn = engine::TheDisplay().FramesDrawn();
  if (scene_ != engine::SceneName()) {
    scene_ = engine::SceneName();
    framesInScene_ = 0;
    drawnBeforeScene_ = drawn;
    malloc_trim(0);
  }
  if (++framesInScene_ >= kFramesToSettle && drawnBeforeScene_ && drawn > *drawnBeforeScene_) {
    drawnBeforeScene_.reset();
    malloc_trim(0);
  }
}

void TuneAllocator() {
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
}

}  // namespace app
