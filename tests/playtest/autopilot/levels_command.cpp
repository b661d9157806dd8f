/*
 * Plays every requested pair of level and vehicle in a forked child process and fails at the end
 * if any was not won. Run checks the options and hands out the pairs, Start keeps the number of
 * children within the limit, and AwaitOne collects their exit statuses. In the child, Play builds
 * a driver, lets Win run the pilot, and prints one line of outcome. Parent and child share no
 * results but the exit status, 0 for a win.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <numeric>
#include <thread>

#include "engine/core/core.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/level/car_park_ui_ctrl.h"
#include "playtest/autopilot/pilot.h"
#include "playtest/commands.h"
#include "shell/data/progress.h"

namespace playtest {
namespace {

// Counted in game time, like the first picture's delay of 4 seconds.
constexpr double kSecondsBetweenShots = 10;

/// Plays levels by autopilot, each pair of level and vehicle in a process of its own.
class Levels : public Subcommand {
  void Declare(engine::CommandLine& commandLine) override {
    commandLine.Option("levels", levels_, "Their numbers; all by default");
    commandLine.Option("--car", car_, "car1 to car8, or all");
    commandLine.Option(
        "--controls", controls_,
        "0 arrow buttons, 1 steering wheel, 2 tilt; by default the wheel for touch, else arrows");
    commandLine.Option(
        "--hands", hands_,
        "analogue (exact and at once), or as a player: keys (each on or off), touch (a finger)");
    commandLine.Option("--map", map_, "scene1 to scene6");
    commandLine.Option("--shots", shots_, "A folder for pictures from along the way");
    commandLine.Option("--jobs", jobs_, "How many to play at once");
    commandLine.Option("--countdown", countdown_,
                       "Seconds on the clock in place of the level's own, to time a run that may outlast it");
  }

  void Run(const Options& options) override {
    static const std::map<std::string, Hands::Kind> kinds{
        {"analogue", Hands::Kind::analogue}, {"keys", Hands::Kind::keys}, {"touch", Hands::Kind::touch}};
    if (!kinds.contains(hands_)) throw Failure("--hands is analogue, keys or touch");
    kind_ = kinds.at(hands_);
    // A negative number means that the option was not given.
    if (controls_ < 0) controls_ = kind_ == Hands::Kind::touch ? 1 : 0;
    if (kind_ == Hands::Kind::touch && controls_ == 2) throw Failure("a finger cannot tilt the device");
    // The default is filled in as 1, 2 and so on up to the level count.
    if (levels_.empty()) {
      levels_.resize(kLevelCount);
      std::iota(levels_.begin(), levels_.end(), 1);
    }
    for (const int level : levels_) {
      for (int car = 1; car <= (car_ == "all" ? kCarCount : 1); ++car) {
        Start(options, level, car_ == "all" ? fmt::format("car{}", car) : car_);
      }
    }
    while (running_ > 0) AwaitOne();
    // Thrown only after every child has ended, so one loss does not keep the other pairs from
    // being played.
    if (failures_ > 0) throw Failure(fmt::format("{} not won", failures_));
  }

  void Start(const Options& options, int level, const std::string& car) {
    // At least one job is allowed, because the number of hardware threads may be reported as 0 and
    // the option may be 0 or less.
    if (running_ >= std::max(jobs_, 1)) AwaitOne();
    const pid_t child = fork();
    if (child < 0) throw Failure("cannot start a process");
    // The child must leave here, or it would return into the loop of Run and start children
    // itself. _Exit skips exit handlers and does not flush output buffers.
    if (child == 0) std::_Exit(Play(options, level, car) ? 0 : 1);
    ++running_;
  }

  void AwaitOne() {
    int status = 0;
    // Takes whichever child ends first. The status is also nonzero when a signal ended the child,
    // so a crash counts as a failure.
    wait(&status);
    --running_;
    failures_ += status != 0;
  }

  // The options are taken by value, since the scene and the recording's name are changed for this
  // pair alone.
  bool Play(Options options, int level, const std::string& car) const {
    options.game.scene = "ingame";
    if (!options.record.empty()) options.record = RecordingOf(options.record, level, car);
    std::string outcome;
    bool won = false;
    // Made outside the try block, so that the handler can still take a picture of the lost game.
    Driver driver(options);
    try {
      outcome = Win(driver, level, car);
      won = true;
    } catch (const std::exception& error) {
      outcome = fmt::format("lost: {}", error.what());
      if (!driver.HasQuit()) Shoot(driver, fmt::format("level{:02}-{}-lost", level, car));
    }
    fmt::print("level {} {} {}\n", level, car, outcome);
    // Needed because _Exit would drop a line that is still in the buffer.
    std::fflush(stdout);
    return won;
  }

  std::string Win(Driver& driver, int level, const std::string& car) const {
    if (!shell::GameDataExtensions::IsKeyOf<shell::CarData>(car)) throw Failure("there is no such vehicle");
    // The choice of level, vehicle, scene and controls is stored before the pilot runs the first
    // frames.
    shell::Player()->nowlevel = level;
    shell::Player()->nowcar = car;
    shell::Player()->nowScene = map_;
    engine::Prefs().SetInt("CtrlType", controls_);
    float countdown = 0;
    driver.beforeFrame = [&, taken = 0]() mutable {
      // The rule has set its clock by the time that it hands the vehicle over.
      const auto rule = gameplay::CarParkGameRule::single();
      // A countdown of 0 means that the clock has not been seen to yet, so this happens once.
      if (countdown == 0 && rule && rule->userCar) {
        countdown = countdown_ > 0 ? countdown_ : rule->levelData().Time.Get();
        // The clock is shifted, not set, which keeps the time that has already run: 100 in place
        // of a level's 60 adds 40, and without the option nothing is added.
        rule->time += countdown - rule->levelData().Time;
      }
      // Pictures fall due after 4, 14, 24 seconds and so on. The count rises even when no folder
      // is given.
      if (engine::Time().game > 4 + taken * kSecondsBetweenShots)
        Shoot(driver, fmt::format("level{:02}-{}-{:02}", level, car, taken++));
    };
    Pilot(driver, kind_).PlayLevel();
    driver.beforeFrame = nullptr;

    const auto rule = gameplay::CarParkGameRule::single();
    driver.Until([&] { return rule->uiCtrl->win->IsActive(); }, "the result");
    // Counts the warnings that the pilot logs each time it backs off.
    const int stuck = driver.Logged("The autopilot is stuck");
    // The time taken is what is gone from the clock: 100 at the start and 40 left make 60.
    const std::string outcome =
        fmt::format("won stars={} left={:.1f} took={:.1f}{}", rule->levelData().nowStars, rule->time,
                    countdown - rule->time, stuck > 0 ? fmt::format(" stuck={}", stuck) : "");
    driver.Finish();
    return outcome;
  }

  /// Each pair has a file of its own: "drive.wav" becomes "drive-level07-car1.wav".
  static std::string RecordingOf(std::string path, int level, const std::string& car) {
    if (path.ends_with(".wav")) path.resize(path.size() - 4);
    return fmt::format("{}-level{:02}-{}.wav", path, level, car);
  }

  void Shoot(Driver& driver, const std::string& name) const {
    if (shots_.empty()) return;
    engine::files::CreateFolder(shots_);
    PlayLine(driver, fmt::format("shot \"{}/{}.png\"", shots_, name));
  }

  std::vector<int> levels_;
  std::string car_ = "car1", map_ = "scene1", shots_;
  std::string hands_ = "analogue";
  Hands::Kind kind_ = Hands::Kind::analogue;
  int controls_ = -1;
  float countdown_ = 0;
  int jobs_ = static_cast<int>(std::thread::hardware_concurrency());
  int running_ = 0, failures_ = 0;
};

SUBCOMMAND(Levels, "levels", "Let the autopilot play levels");

}  // namespace
}  // namespace playtest
