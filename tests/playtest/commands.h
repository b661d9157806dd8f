#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "playtest/driver.h"

/// Adds a script line, with its arguments and what it does for the list that `help` prints:
/// `SCRIPT_LINE("until scene", "NAME", "runs frames until that scene is loaded", [](Driver& driver, const
/// Words& words) { ... });`. The longest registered start of a line wins, and `words` is the rest.
#define SCRIPT_LINE(start, arguments, does, ...) \
  ENGINE_AT_START(::playtest::RegisterLine(start, arguments, does, __VA_ARGS__))
/// Adds a subcommand, a class derived from Subcommand.
#define SUBCOMMAND(Class, name, description) \
  ENGINE_AT_START(::playtest::Subcommands().push_back({name, description, std::make_unique<Class>()}))
/// Adds a function `void(const Options&)` to `playtest bench`. It prints with Report.
#define BENCHMARK(name, ...) ENGINE_AT_START(::playtest::RegisterBenchmark(name, __VA_ARGS__))

namespace playtest {

/// The arguments of a script line. Double quotes group words, and "\n" inside them is a new line.
/// The readers throw Failure on a word that is missing or of the wrong kind.
class Words {
 public:
  explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}
  static std::vector<std::string> Split(std::string_view line);

  size_t Count() const { return words_.size(); }
  const std::string& Text(size_t index) const;
  double Number(size_t index) const;
  /// The words from `first` on, less the last `dropLast`, joined by spaces.
  std::string Rest(size_t first = 0, size_t dropLast = 0) const;

 private:
  std::vector<std::string> words_;
};

class Subcommand {
 public:
  virtual ~Subcommand() = default;
  virtual void Declare(engine::CommandLine& /*commandLine*/) {}
  /// Throws Failure when it does not hold.
  virtual void Run(const Options& options) = 0;
};

struct SubcommandEntry {
  std::string name;
  std::string description;
  std::unique_ptr<Subcommand> command;
};

std::vector<SubcommandEntry>& Subcommands();
void RegisterLine(const std::string& start, const std::string& arguments, const std::string& does,
                  void (*play)(Driver&, const Words&));
void RegisterBenchmark(const std::string& name, void (*measure)(const Options&));
/// `next` is the line that follows it in a script.
void PlayLine(Driver& driver, std::string_view line, std::string_view next = {});
/// Every script line, with its arguments and what it does, a line each.
std::string ScriptLines();
/// Prints a `name=value` line.
void Report(std::string_view name, double value);

}  // namespace playtest
