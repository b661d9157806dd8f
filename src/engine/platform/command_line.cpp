/*
 * Wraps a CLI11 parser. Options are bound to the caller's variables first and filled in by Parse,
 * so those variables must live until it returns. Each subcommand is a handle of the same type that
 * keeps the whole parser alive.
 */
#include "engine/platform/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

namespace engine {

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : app_(std::make_shared<CLI::App>(description, program)) {}

template <class T>
void CommandLine::Option(const std::string& name, T& value, const std::string& help) {
  app_->add_option(name, value, help);
}

template <class T>
void CommandLine::Required(const std::string& name, T& value, const std::string& help) {
  app_->add_option(name, value, help)->required();
}

// The templates are defined here and not in the header, so each type on offer has to be
// instantiated by name. Any other type fails to link.
#define OFFER_OPTIONS_OF(T)                                                      \
  template void CommandLine::Option(const std::string&, T&, const std::string&); \
  template void CommandLine::Required(const std::string&, T&, const std::string&)
OFFER_OPTIONS_OF(std::string);
OFFER_OPTIONS_OF(int);
OFFER_OPTIONS_OF(float);
OFFER_OPTIONS_OF(std::vector<std::string>);
OFFER_OPTIONS_OF(std::vector<int>);
OFFER_OPTIONS_OF(std::vector<float>);

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
  app_->add_flag(name, value, help);
}

void CommandLine::Footer(const std::string& text) { app_->footer(text); }

CommandLine CommandLine::Subcommand(const std::string& name, const std::string& description) {
  app_->require_subcommand(1);
  // Points to the subcommand but shares ownership of its parent, which owns it. The fallthrough
  // passes options that the subcommand does not know up to the parent.
  return CommandLine(std::shared_ptr<CLI::App>(app_, app_->add_subcommand(name, description)->fallthrough()));
}

std::optional<int> CommandLine::Parse(int count, char** arguments) {
  try {
    app_->parse(count, arguments);
    return std::nullopt;
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too. Success derives from ParseError, so it must
    // be caught first or help would be reported as a mistake.
    return app_->exit(help);
  } catch (const CLI::ParseError& mistake) {
    fmt::print(stderr, "{}: {} (see --help)\n", app_->get_name(), mistake.what());
    return 2;
  }
}

// Means something only after Parse has run.
bool CommandLine::WasChosen() const { return app_->parsed(); }

}  // namespace engine
