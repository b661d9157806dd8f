#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "support/program.h"
#include "support/temporary_folder.h"

namespace test {

/// Runs the real `scenetool` on a file in a temporary folder.
class SceneTool : public testing::Test {
 protected:
  void Open(const std::string& yaml) { engine::files::Write(file, yaml); }
  std::string Saved() const { return engine::files::Read(file); }

  ProgramResult Try(std::vector<std::string> steps) {
    steps.insert(steps.begin(), file);
    return RunProgram("scenetool", steps);
  }

  /// What the steps print; they must succeed.
  std::string Do(const std::vector<std::string>& steps) {
    const ProgramResult result = Try(steps);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    return result.output;
  }

  TemporaryFolder folder;
  const std::string file = folder.Path() / "Yard.yaml";
};

}  // namespace test
