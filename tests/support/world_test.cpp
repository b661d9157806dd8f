/*
 * Holds a simulated world for each test and steps it frame by frame. Start builds the world and
 * connects the log, clock, data folder and added files; Restart drops it and calls Start again,
 * while the folder, files and collected faults stay with the test.
 */
#include "support/world_test.h"

#include "engine/content/content_index.h"
#include "engine/content/templates.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"

namespace test {

WorldTest::WorldTest(engine::World::Mode mode) : mode_(mode) {
  Start(engine::SimulatedWallClock::Moment(2025, 6, 15));
}

WorldTest::~WorldTest() {
  // The world goes first, so that faults logged during its shutdown are checked too.
  world_.reset();
  EXPECT_THAT(faults_, testing::IsEmpty());
}

void WorldTest::Start(std::int64_t utcMilliseconds) {
  world_.emplace(mode_);
  // Added straight after the world is made, to catch faults in the rest of the start.
  engine::RunState<engine::LogBook>().AddSink([this](engine::LogLevel level, const std::string& line) {
    log.push_back(line);
    if (level == engine::LogLevel::Fault) faults_.push_back(line);
  });
  engine::Provide<engine::WallClock>(std::make_unique<engine::SimulatedWallClock>(utcMilliseconds));
  engine::TheDevice().dataFolder = DataFolder();
  engine::Prefs().Open(DataFolder() / "preferences.db");
  for (const auto& [name, text] : files_) engine::TheContent().Put(name, text);
}

void WorldTest::Restart() {
  // The clock belongs to the world, so its time is read before the world goes.
  const std::int64_t now = Calendar().UtcMilliseconds();
  world_.reset();
  Start(now);
}

void WorldTest::AddFile(const std::string& name, const std::string& text) {
  // The text is also kept in files_, from which Start puts it into the next world.
  engine::TheContent().Put(name, files_[name] = text);
}

engine::Ref<engine::Object> WorldTest::Make(std::string_view yaml,
                                            const engine::Ref<engine::Object>& parent) {
  return engine::Build(engine::ParseYaml(yaml, "test"), {parent});
}

void WorldTest::Frames(int count) {
  for (int i = 0; i < count; ++i) world_->Frame(1.0 / fps);
}

// Rounds to whole frames: 0.025 seconds at 50 fps are 1.25 frames, so one runs.
void WorldTest::Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * fps))); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and after each one, ahead of the time limit, so
  // one that already holds costs no frame.
  for (const double end = engine::Time().real + seconds; !condition(); Frames()) {
    if (engine::Time().real >= end) return false;
  }
  return true;
}

int WorldTest::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log, [&](const std::string& line) { return engine::Contains(line, text); }));
}

engine::SimulatedWallClock& WorldTest::Calendar() {
  return dynamic_cast<engine::SimulatedWallClock&>(engine::RunState<engine::WallClock>());
}

}  // namespace test
