/*
 * Runs a list of editing steps on one content file from the command line. The arguments fill a
 * Request, which Carry then works through: it sets up a world in edit mode, hands each step to a
 * Workbench and saves at the end. Logged errors and exceptions both stop the run as an exception,
 * which main prints to stderr before it exits with 1.
 */
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/command_line.h"
#include "tools/workbench.h"

namespace {

struct Request {
  std::string file;
  std::vector<std::string> steps;
  bool save = false;
  std::string output;
};

/// An error that an action logs fails its step, so nothing is saved after one.
void Carry(const Request& request) {
  // The log sink writes here by reference, so this is declared before the world and outlives it.
  std::string error;
  engine::World world(engine::World::Mode::Edit);
  engine::RunState<engine::LogBook>().AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level < engine::LogLevel::Error) return fmt::print("{}\n", line);
    // Several errors in one step are joined: "a" and "b" become "a; b".
    error += error.empty() ? line : "; " + line;
  });

  tools::Workbench workbench(request.file);
  for (const std::string& step : request.steps) {
    try {
      fmt::print("{}", workbench.Do(step));
    } catch (const std::exception& mistake) {
      error = mistake.what();
    }
    if (!error.empty()) throw std::runtime_error(fmt::format("{}: {}", step, error));
  }
  // An output path is enough to save; --save is not needed beside it.
  if (request.save || !request.output.empty()) workbench.Save(request.output);
}

}  // namespace

int main(int count, char** arguments) {
  Request request;
  engine::CommandLine commandLine(
      "scenetool",
      fmt::format("Runs the scene-building tools on a content file.\n\n{}\n", tools::Workbench::kStepsHelp));
  commandLine.Required("file", request.file, "A YAML file, or the content path of a template or scene");
  commandLine.Option("steps", request.steps, "What to do, in order");
  commandLine.Flag("--save", request.save, "Write the result over the file, if every step went well");
  commandLine.Option("--output", request.output, "Write the result to this file");
  if (const std::optional<int> exitCode = commandLine.Parse(count, arguments)) return *exitCode;
  try {
    Carry(request);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "scenetool: {}\n", error.what());
    return 1;
  }
}
