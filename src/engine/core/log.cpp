/*
 * Looks up the run's LogBook at each call, so a line reaches that run's sinks in the order they
 * were added.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/run_state.h"

namespace engine {

void LogBook::Write(LogLevel level, const std::string& line) {
  for (const Sink& sink : sinks_) sink(level, line);
}

void Log(LogLevel level, const std::string& line) {
  if (LogBook* book = FindRunState<LogBook>()) {
    book->Write(level, line);
  } else {
    fmt::print(stderr, "{}\n", line);
  }
}

}  // namespace engine
