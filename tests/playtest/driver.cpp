/*
 * Runs the game in simulated frames and plays scripts against it. Wait and Until both advance
 * through Frame, which steps the game and the recorder by the same 1/fps of a second and then
 * throws any fault that the log has brought in. Start builds the game with its own clock, random
 * numbers and log sink; Finish takes it down, after which no frame can run until Start is called
 * again, as Restart does.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

std::int64_t ParseDate(const std::string& date) {
  // The hour starts at 12, so a date alone means noon. The separator is skipped without being
  // counted: "2025-06-15" fills 3 fields and passes, and "2025-06-15T08:30" fills 5 and leaves the
  // seconds at 0.
  int year = 0, month = 0, day = 0, hour = 12, minute = 0, second = 0;
  if (std::sscanf(date.c_str(), "%4d-%2d-%2d%*c%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) <
      3) {
    throw Failure("--date is YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS");
  }
  return engine::SimulatedWallClock::Moment(year, month, day, hour, minute, second);
}

}  // namespace

void Options::Declare(engine::CommandLine& commandLine) {
  game.Declare(commandLine);
  commandLine.Option("--seed", seed, "The seed of the random numbers");
  commandLine.Option("--fps", fps, "Frames for each simulated second");
  commandLine.Option("--date", date, "The calendar at the start, as YYYY-MM-DD[THH:MM:SS]");
  commandLine.Option("--record", record, "A WAV file for all that is heard, through the real mixer");
}

Driver::Driver(Options given) : options(std::move(given)) {
  if (options.fps < 10) throw Failure("--fps is 10 or more");
  // The path is stored in the options so that a restart finds the same folder. Being declared
  // before game_, scratch_ is also destroyed after it.
  if (options.game.dataFolder.empty()) options.game.dataFolder = scratch_.emplace().Path();
  if (!options.record.empty()) recorder_.emplace();
  Start(ParseDate(options.date));
}

void Driver::Start(std::int64_t utcMilliseconds) {
  game_.emplace(options.game, [&] {
    engine::Provide<engine::WallClock>(std::make_unique<engine::SimulatedWallClock>(utcMilliseconds));
    // Seeded anew at each start, so the random numbers begin again after a restart.
    engine::Provide<engine::RandomStream>(std::make_unique<engine::RandomStream>(options.seed));
    engine::RunState<engine::LogBook>().AddSink([this](engine::LogLevel level, const std::string& line) {
      log_.push_back(line);
      // Only noted here, and thrown by FailOnFault once control is back in the driver. The first
      // fault is kept until then; later ones are just in log_.
      if (level == engine::LogLevel::Fault && fault_.empty()) fault_ = line;
    });
  });
  if (recorder_) recorder_->Listen();  // as the game's own start opens the speakers
}

void Driver::FailOnFault() {
  if (!fault_.empty()) throw Fault(std::exchange(fault_, ""));
}

void Driver::Frame() {
  if (HasQuit()) throw Failure("the game has quit");
  if (beforeFrame) beforeFrame();
  game_->Frame(1.0 / options.fps);
  if (recorder_) recorder_->Advance(1.0 / options.fps);
  FailOnFault();
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames, but runs at least one: at 60 fps, 0.25 s is 15 frames and 0.001 s is
  // 1. A quit during the wait ends it without a failure.
  for (long frames = std::max(1L, std::lround(seconds * options.fps)); frames > 0 && !HasQuit(); --frames)
    Frame();
}

void Driver::Until(const std::function<bool()>& condition, const std::string& what, double seconds) {
  // The condition is tested before the deadline, so one that already holds costs no frame, and one
  // met by the last frame still counts.
  for (const double end = engine::Time().real + seconds; !condition(); Frame()) {
    if (engine::Time().real >= end) throw Failure(fmt::format("waited {} s in vain for {}", seconds, what));
  }
}

void Driver::Restart() {
  // Both values are read before Finish takes the game down, and the packages are put back once the
  // new one has started.
  const std::int64_t now = engine::RunState<engine::WallClock>().UtcMilliseconds();
  const auto installed = engine::TheDevice().installedPackages;
  Finish();
  Start(now);
  engine::TheDevice().installedPackages = installed;
}

void Driver::Finish() {
  game_.reset();
  // Saved before the check, so a fault while quitting does not cost the recording.
  if (recorder_) recorder_->Save(options.record);
  FailOnFault();
}

void Driver::Run(std::string_view script, std::string_view name) {
  const std::vector<std::string> lines = engine::Split(script, "\n");
  const auto isPlayed = [](std::string_view line) { return !line.empty() && !line.starts_with('#'); };
  for (size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = engine::Trim(lines[index]);
    const int number = static_cast<int>(index) + 1;
    if (!isPlayed(line)) continue;
    // Skips blank lines and remarks. The line found is still played in its own turn afterwards.
    const auto next = std::find_if(lines.begin() + index + 1, lines.end(),
                                   [&](const std::string& later) { return isPlayed(engine::Trim(later)); });
    try {
      PlayLine(*this, line, next == lines.end() ? "" : engine::Trim(*next));
    } catch (const Fault& fault) {
      throw Fault(fmt::format("{}:{}: {}: {}", name, number, line, fault.what()));
    } catch (const std::exception& error) {
      throw Failure(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
    }
  }
}

// Counts lines, not occurrences, and includes those from before a restart, as only ForgetLog
// empties the log.
int Driver::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log_, [&](const std::string& line) { return engine::Contains(line, text); }));
}

}  // namespace playtest
