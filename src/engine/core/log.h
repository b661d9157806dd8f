#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A fault is an exception that escaped from game code. Tests and `playtest` fail on one.
enum class LogLevel { Info, Warning, Error, Fault };

/// The run's log: hands each line to its sinks. Reached by `RunState<LogBook>()`.
class LogBook {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  void AddSink(Sink sink) { sinks_.push_back(std::move(sink)); }
  void Write(LogLevel level, const std::string& line);

 private:
  std::vector<Sink> sinks_;
};

/// Logs finished text. Outside a run, it goes to the standard error stream.
void Log(LogLevel level, const std::string& line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine
