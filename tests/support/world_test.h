#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/core.h"
#include "engine/core/world.h"
#include "support/temporary_folder.h"

namespace test {

/// A test in a fresh world with the real content, a simulated clock and an empty data folder.
/// It fails on any fault that it has not taken with TakeFaults.
class WorldTest : public testing::Test {
 protected:
  explicit WorldTest(engine::World::Mode mode = engine::World::Mode::Play);
  ~WorldTest() override;

  /// Quits and starts again with the same data folder, saves and added files.
  void Restart();

  /// Adds a content file, such as "Props/Box.yaml", for this test alone.
  void AddFile(const std::string& name, const std::string& text);
  /// Builds an object in the scene from YAML.
  engine::Ref<engine::Object> Make(std::string_view yaml, const engine::Ref<engine::Object>& parent = {});
  template <class T>
  engine::Ref<T> Make(std::string_view yaml) {
    return Make(yaml)->GetInChildren<T>(engine::Search::All);
  }

  void Frames(int count = 1);
  /// Real time, in frames of 1 / `fps`.
  void Seconds(double seconds);
  /// Runs frames until the condition holds; false when `seconds` of real time were not enough.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

  /// How many log lines hold the text.
  int Logged(std::string_view text) const;
  std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }
  engine::SimulatedWallClock& Calendar();
  const std::filesystem::path& DataFolder() const { return folder_.Path(); }

  int fps = 50;
  std::vector<std::string> log;

 private:
  void Start(std::int64_t utcMilliseconds);

  engine::World::Mode mode_;
  TemporaryFolder folder_;
  std::map<std::string, std::string> files_;
  std::vector<std::string> faults_;
  std::optional<engine::World> world_;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
  return glm::distance(arg, decltype(glm::abs(arg))(expected)) <= tolerance;
}

}  // namespace test

namespace glm {

template <length_t kSize>
void PrintTo(const vec<kSize, float>& value, std::ostream* out) {
  *out << engine::ToJson(engine::ToData(value));
}

}  // namespace glm
