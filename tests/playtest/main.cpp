/*
 * Puts the shared options and each registered subcommand on one command line, parses it, and runs
 * what was chosen with those options. An exception from a run ends as one line on stderr and exit
 * code 1.
 */
#include <fmt/format.h>

#include <algorithm>

#include "playtest/commands.h"

int main(int count, char** arguments) {
  app::TuneAllocator();
  playtest::Options options;
  engine::CommandLine commandLine("playtest", "Plays the real game headless, on a simulated clock.");
  options.Declare(commandLine);

  // Sorted by name, so that the order of registration does not show.
  std::ranges::sort(playtest::Subcommands(), {}, &playtest::SubcommandEntry::name);
  std::vector<std::pair<engine::CommandLine, playtest::Subcommand*>> choices;
  for (const auto& [name, description, command] : playtest::Subcommands()) {
    command->Declare(choices.emplace_back(commandLine.Subcommand(name, description), command.get()).first);
  }
  if (const std::optional<int> exitCode = commandLine.Parse(count, arguments)) return *exitCode;

  try {
    for (const auto& [choice, command] : choices) {
      if (choice.WasChosen()) command->Run(options);
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}
