/*
 * Keeps the tables of script lines, benchmarks and subcommands, and turns a line of text into a
 * call. The registration macros fill the tables at program start, which is why each table is a
 * static inside a function, built on first use. To play a script, the `run` subcommand hands the
 * text to a Driver, which gives each line back to PlayLine; that finds the handler and passes it
 * the remaining words. Mistakes in a line or a name travel as a thrown Failure.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include <iostream>
#include <iterator>

#include "engine/content/assets.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace playtest {
namespace {

// The arguments are only text for the list of lines; a handler finds out through Words whether the
// right ones were given.
struct Line {
  std::string arguments;
  std::string does;
  void (*play)(Driver&, const Words&) = nullptr;
};

std::map<std::string, Line>& Lines() {
  static std::map<std::string, Line> lines;
  return lines;
}

std::map<std::string, void (*)(const Options&)>& Benchmarks() {
  static std::map<std::string, void (*)(const Options&)> benchmarks;
  return benchmarks;
}

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

class RunScript : public Subcommand {
  void Declare(engine::CommandLine& commandLine) override {
    commandLine.Required("file", file_, "The script, or - for the standard input");
    commandLine.Footer("Script lines; # starts a remark:\n" + ScriptLines());
  }

  void Run(const Options& options) override {
    const std::string script =
        file_ == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : engine::files::Read(file_);
    Driver driver(options);
    driver.Run(script, file_);
    // Reached only when the script held. It brings out a fault from quitting and saves the
    // recording.
    driver.Finish();
  }

  std::string file_;
};

class CheckContent : public Subcommand {
  void Declare(engine::CommandLine& commandLine) override {
    commandLine.Option("paths", paths_, "Only the files whose content paths start so");
  }

  void Run(const Options& options) override {
    const Driver driver(options);
    std::vector<std::string> problems;
    // Mistakes are gathered over all the paths before the throw, so one run lists them together.
    for (const std::string& path : paths_)
      std::ranges::copy(engine::CheckAllContent(path), std::back_inserter(problems));
    if (!problems.empty()) throw Failure(engine::Join(problems, "\n"));
  }

  std::vector<std::string> paths_{""};
};

class Bench : public Subcommand {
  void Declare(engine::CommandLine& commandLine) override {
    commandLine.Option("names", names_, "Only these of: " + engine::Join(KeysOf(Benchmarks()), ", "));
  }

  void Run(const Options& options) override {
    for (const std::string& name : names_.empty() ? KeysOf(Benchmarks()) : names_) {
      // Checked first because operator[] would add a null function for an unknown name. Each name
      // is checked in its turn, after the benchmarks before it have run.
      if (!Benchmarks().contains(name))
        throw Failure("no such benchmark" + engine::SuggestNearest(name, KeysOf(Benchmarks())));
      Benchmarks()[name](options);
    }
  }

  std::vector<std::string> names_;
};

SUBCOMMAND(RunScript, "run", "Play a script");
SUBCOMMAND(CheckContent, "check", "Load the content and list its mistakes");
SUBCOMMAND(Bench, "bench", "Measure, and print name=value lines");

}  // namespace

std::vector<std::string> Words::Split(std::string_view line) {
  std::vector<std::string> words;
  while (!(line = engine::Trim(line)).empty()) {
    const bool quoted = line.starts_with('"');
    // The search starts at 1 to pass over an opening quote. In `"two words" now` the closing quote
    // is at 10, so substr(1, 9) is the word. Without a closing quote the word runs to the end of
    // the line, and `""` gives an empty word that still counts.
    const size_t end = std::min(line.find(quoted ? '"' : ' ', 1), line.size());
    words.push_back(quoted ? engine::ReplaceAll(line.substr(1, end - 1), "\\n", "\n")
                           : std::string(line.substr(0, end)));
    // Steps over the closing quote or space too; at the end of the line there is none, and
    // remove_prefix must not go past the size.
    line.remove_prefix(std::min(end + 1, line.size()));
  }
  return words;
}

const std::string& Words::Text(size_t index) const {
  if (index >= words_.size()) throw Failure("a word is missing");
  return words_[index];
}

double Words::Number(size_t index) const {
  const std::optional<double> number = engine::ParseDouble(Text(index));
  if (!number) throw Failure(fmt::format("\"{}\" is no number", Text(index)));
  return *number;
}

std::string Words::Rest(size_t first, size_t dropLast) const {
  // Called only for its check, which leaves at least one word to join and keeps the range from
  // turning round. With four words, Rest(1, 1) checks index 2 and joins the second and third.
  Text(first + dropLast);
  return engine::Join({words_.begin() + first, words_.end() - dropLast}, " ");
}

std::vector<SubcommandEntry>& Subcommands() {
  static std::vector<SubcommandEntry> subcommands;
  return subcommands;
}

void RegisterLine(const std::string& start, const std::string& arguments, const std::string& does,
                  void (*play)(Driver&, const Words&)) {
  // PlayLine joins words with single spaces, so a start must be written that way to be found.
  // Registering a start again replaces the earlier one.
  Lines()[start] = {arguments, does, play};
}
void RegisterBenchmark(const std::string& name, void (*measure)(const Options&)) {
  Benchmarks()[name] = measure;
}

void PlayLine(Driver& driver, std::string_view line, std::string_view next) {
  driver.nextLine = next;
  const std::vector<std::string> words = Words::Split(line);
  // Drops a word from the end at each try: "until scene yard" is looked up whole, then as "until
  // scene", whose handler would get only "yard".
  for (auto end = words.end(); end != words.begin(); --end) {
    const auto found = Lines().find(engine::Join({words.begin(), end}, " "));
    if (found != Lines().end()) return found->second.play(driver, Words({end, words.end()}));
  }
  throw Failure("no such line" + engine::SuggestNearest(line, KeysOf(Lines())));
}

std::string ScriptLines() {
  const auto usage = [](const auto& entry) {
    return entry.second.arguments.empty() ? entry.first : entry.first + " " + entry.second.arguments;
  };
  size_t width = 0;
  for (const auto& entry : Lines()) width = std::max(width, usage(entry).size());
  std::string list;
  for (const auto& entry : Lines())
    list += fmt::format("  {:{}}  {}\n", usage(entry), width, entry.second.does);
  return list;
}

SCRIPT_LINE("help", "", "prints this list", [](Driver&, const Words&) {
  fmt::print("{}", ScriptLines());
  std::fflush(stdout);
});

void Report(std::string_view name, double value) {
  fmt::print("{}={:.2f}\n", name, value);
  // Output to a pipe is held back in blocks, so the flush lets a reader see each result once it is
  // measured.
  std::fflush(stdout);
}

}  // namespace playtest
