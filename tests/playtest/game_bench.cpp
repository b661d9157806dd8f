// What the whole game costs: frames, simulation, loading and memory.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "playtest/autopilot/pilot.h"
#include "playtest/commands.h"
#include "shell/data/progress.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

constexpr int kFramesBetweenSamples = 300;
constexpr int kWarmUpFrames = 30;
constexpr size_t kMeasuredFrames = 600;
/// Time for the game to pass its splash and settle on the title, and the time it is then watched for.
constexpr std::chrono::seconds kTitleSettles{8};
constexpr std::chrono::seconds kTitleWatched{5};
/// Time for the game, started in a level, to load it and take the picture of its map.
constexpr std::chrono::seconds kLevelSettles{10};

class Stopwatch {
 public:
  /// Milliseconds since the last lap.
  double Lap() {
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double, std::milli>(now - std::exchange(last_, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_ = Clock::now();
};

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

/// A line of a process's status, in megabytes: VmRSS for what it holds now, VmHWM for the most it has held.
double StatusMegabytes(const std::string& process, std::string_view line) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  std::string word;
  while (status >> word && word != line) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

double ResidentMegabytes() { return StatusMegabytes("self", "VmRSS:"); }

/// Starts the count of the most this process holds afresh, where the system lets it.
void ForgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Draw() { engine::TheDisplay().DrawOffscreen(); }

void Enter(Driver& driver, const std::string& scene) {
  engine::LoadScene(scene);
  for (int frame = 0; frame < 3; ++frame) driver.Frame();
}

void EnterLevel(Driver& driver, int level) {
  shell::Player()->nowlevel = level;
  Enter(driver, "ingame");
}

void MeasureStart(const Options& options) {
  Stopwatch watch;
  Driver driver(options);
  driver.Frame();
  Draw();
  Report("start_ms", watch.Lap());
}

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Processor time that this thread has used: the game's, and the renderer's work of issuing what it draws.
double ThreadMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }

/// Plays every level, drawing only now and then. Gives the one that is dearest to draw: by the processor time
/// that the thread which issues a picture spends on it, which, unlike its time on the clock, hardly changes
/// with what else the machine runs. On a software renderer that thread is what a window waits for: the
/// renderer's other threads fill the pixels beside it. Each picture measured follows one drawn the frame
/// before, so that, as in a window, the shadows of what stands still are kept and only what moved is drawn
/// again.
int MeasureLevels(const Options& options) {
  Driver driver(options);
  driver.Frame();
  Stopwatch first;
  EnterLevel(driver, 1);
  Draw();
  Report("first_level_load_ms", first.Lap());  // with the compiling of the shaders
  ForgetPeak();
  double slowestLoad = 0, simulating = 0, frames = 0, peak = 0;
  std::pair<double, int> heaviest;
  for (int level = 1; level <= kLevelCount; ++level) {
    Enter(driver, "Garage");
    Stopwatch watch;
    EnterLevel(driver, level);
    Draw();
    slowestLoad = std::max(slowestLoad, watch.Lap());
    std::vector<double> drawing;
    driver.beforeFrame = [&] {
      const long frame = std::lround(++frames) % kFramesBetweenSamples;
      if (frame > 1) return;
      simulating += watch.Lap();
      const double before = ThreadMilliseconds();
      Draw();
      if (frame == 1) drawing.push_back(ThreadMilliseconds() - before);
      peak = std::max(peak, ResidentMegabytes());
      watch.Lap();
    };
    Pilot(driver).PlayLevel();
    simulating += watch.Lap();
    driver.beforeFrame = nullptr;
    heaviest = std::max(heaviest, {Percentile(drawing, 0.5), level});
  }
  Report("sim_speed", frames / options.fps / (simulating / 1000));
  Report("level_load_ms", slowestLoad);
  // The most held at any moment, loading and its pictures among it; the samples, where that cannot be read.
  Report("rss_mb", std::max(peak, StatusMegabytes("self", "VmHWM:")));
  Report("heaviest_level", heaviest.second);
  return heaviest.second;
}

/// The time of each frame, simulated and drawn, while the autopilot drives.
std::vector<double> TimeDrive(Driver& driver, int level, const std::function<void()>& draw) {
  EnterLevel(driver, level);
  std::vector<double> frames;
  Stopwatch watch;
  driver.beforeFrame = [&] {
    if (frames.size() == kWarmUpFrames + kMeasuredFrames) throw Failure("enough");
    draw();
    frames.push_back(watch.Lap());
  };
  try {
    Pilot(driver).PlayLevel();
  } catch (const Failure&) {
    if (frames.size() < kWarmUpFrames + kMeasuredFrames) throw;
  }
  driver.beforeFrame = nullptr;
  return {frames.begin() + kWarmUpFrames, frames.end()};
}

void MeasureFrames(const Options& options, int level) {
  Driver driver(options);
  const std::vector<double> frames = TimeDrive(driver, level, Draw);
  Report("frame_ms", Percentile(frames, 0.5));
  Report("frame_p99_ms", Percentile(frames, 0.99));
}

void MeasureWindow(const Options& options, int level) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
  Driver driver(options);
  engine::TheDisplay().OpenWindow(
      {.title = "Haulpark", .size = engine::TheScreen().Size(), .vsync = false, .paced = false});
  Report("window_fps", 1000 / Percentile(TimeDrive(driver, level, [] {}), 0.5));
}

/// Seconds of processor time that a process and its threads have used.
double ProcessorSeconds(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The fields after the name, which is in brackets and may hold spaces, count from the state, the third.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index >= 14) ticks += std::stod(field);  // time in user and in system mode
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The real `haulpark` beside this one, started as a player starts it, in a window, with saves of its own;
/// stopped when this goes.
class RealGame {
 public:
  RealGame(const Options& options, const std::string& name, std::vector<std::string> words) {
    const std::filesystem::path game =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "haulpark";
    const std::string data = options.game.dataFolder.empty() ? (scratch_.Path() / name).string()
                                                             : options.game.dataFolder + "/" + name;
    std::filesystem::create_directories(data);
    words.insert(words.begin(), {game.string(), "--data-dir", data});
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int failed = posix_spawn(&process_, game.c_str(), &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) throw Failure(fmt::format("cannot start {}", game.string()));
  }
  RealGame(const RealGame&) = delete;
  RealGame& operator=(const RealGame&) = delete;
  ~RealGame() {
    kill(process_, SIGTERM);
    int status = 0;
    waitpid(process_, &status, 0);
  }

  double ProcessorSeconds() const { return playtest::ProcessorSeconds(process_); }
  double PeakMegabytes() const { return StatusMegabytes(std::to_string(process_), "VmHWM:"); }

 private:
  test::TemporaryFolder scratch_;
  pid_t process_ = 0;
};

/// The cores that the real game keeps busy on its title, and the most memory it holds there and in its first
/// level, in a window as a player has them.
void MeasureRealGame(const Options& options) {
  if (!std::getenv("DISPLAY")) return;
  double peak = 0;
  {
    const RealGame game(options, "title", {});
    std::this_thread::sleep_for(kTitleSettles);
    const double before = game.ProcessorSeconds();
    Stopwatch watch;
    std::this_thread::sleep_for(kTitleWatched);
    const double used = game.ProcessorSeconds() - before;
    const double seconds = watch.Lap() / 1000;
    if (used <= 0) throw Failure("the game did not keep running on its title");
    Report("title_cores", used / seconds);
    peak = game.PeakMegabytes();
  }
  const RealGame game(options, "level", {"--scene", "ingame"});
  std::this_thread::sleep_for(kLevelSettles);
  Report("window_rss_mb", std::max(peak, game.PeakMegabytes()));
}

void MeasureGrowth(const Options& options, int level) {
  Driver driver(options);
  for (int change = 1; change <= 51; ++change) {
    change % 2 == 1 ? EnterLevel(driver, level) : Enter(driver, "Garage");
    Draw();
    // The game gives back what the loading left over on the frame after the new scene is first drawn;
    // read what it keeps, not the loading's leavings, which swing by several megabytes, nor the lines
    // that this driver keeps of its log.
    driver.Frame();
    driver.ForgetLog();
    if (change == 5 || change == 51)
      Report(fmt::format("rss_mb_after_{}_scenes", change), ResidentMegabytes());
  }
}

BENCHMARK("game", [](const Options& options) {
  MeasureStart(options);
  const int heaviest = MeasureLevels(options);
  MeasureFrames(options, heaviest);
  MeasureWindow(options, heaviest);
  MeasureRealGame(options);
  MeasureGrowth(options, heaviest);
});

}  // namespace
}  // namespace playtest
