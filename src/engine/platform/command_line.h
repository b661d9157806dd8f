#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace engine {

/// A program's options and subcommands. A name is "--option", or a bare word for a positional argument.
class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& description);

  /// For std::string, int, float, and vectors of those.
  template <class T>
  void Option(const std::string& name, T& value, const std::string& help);
  template <class T>
  void Required(const std::string& name, T& value, const std::string& help);
  void Flag(const std::string& name, bool& value, const std::string& help);
  /// Printed at the end of the help.
  void Footer(const std::string& text);
  /// A program with subcommands needs exactly one. Its own options may also follow the subcommand.
  CommandLine Subcommand(const std::string& name, const std::string& description);

  /// The exit code when the program should end: after --help, or after one line on a mistake.
  std::optional<int> Parse(int count, char** arguments);
  bool WasChosen() const;

 private:
  explicit CommandLine(std::shared_ptr<CLI::App> app) : app_(std::move(app)) {}

  std::shared_ptr<CLI::App> app_;
};

}  // namespace engine
