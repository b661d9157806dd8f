#pragma once

#include <string>
#include <vector>

namespace test {

struct ProgramResult {
  int exitCode = -1;
  std::string output;  ///< both streams
};

/// Runs one of the built programs to its end.
ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments);

}  // namespace test
