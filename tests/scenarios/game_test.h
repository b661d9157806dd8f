#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/storage/files.h"
#include "playtest/driver.h"

namespace test {

/// A test of the whole game, from a fresh data folder. A failed script line or a fault ends it.
class GameTest : public testing::Test {
 protected:
  void TearDown() override { driver.Finish(); }

  /// Plays `playtest` script lines.
  void Play(std::string_view script) { driver.Run(script); }

  /// Starts again with these settings, in YAML.
  void UseSettings(const std::string& yaml) {
    driver.options.game.settingsFile = driver.options.game.dataFolder + "/settings.yaml";
    engine::files::Write(driver.options.game.settingsFile, yaml);
    driver.Restart();
  }

  /// Starts again in this scene, in place of the splash.
  void StartIn(const std::string& scene) {
    driver.options.game.scene = scene;
    driver.Restart();
  }

  playtest::Driver driver;
};

}  // namespace test
