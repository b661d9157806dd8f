/*
 * Runs a built program through the shell and collects its output and exit code.
 */
#include "support/program.h"

#include <sys/wait.h>

#include <cstdio>

#include "engine/core/text.h"
#include "engine/platform/content_folders.h"

namespace test {
namespace {

// The shell reads the quoted word as it stands: it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) { return "'" + engine::ReplaceAll(word, "'", R"('\'')") + "'"; }

}  // namespace

ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments) {
  std::string command = Quoted(engine::BuildFolder() / name);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  ProgramResult result;
  std::FILE* pipe = popen((command + " 2>&1 </dev/null").c_str(), "r");
  if (!pipe) return result;
  // Output is read to its end before pclose, since a program facing a full pipe would block.
  for (int byte; (byte = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(byte);
  if (const int status = pclose(pipe); WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

}  // namespace test
