/*
 * Formats the promotion system's log lines and hands them to the engine's log. Each level passes
 * its message through AppendInfo, which masks, shortens and stamps it; Log alone depends on the
 * switch that SetDebug sets.
 */
#include "promotion/net/promot_debug.h"

#include <algorithm>

#include "engine/core/core.h"
#include "engine/platform/device.h"

namespace PromotSystem::PromotDebug {
namespace {

using engine::LogLevel;

constexpr std::string_view additionInfoFormat = "PromotSystem:\t{0} -> Time:{1}";
constexpr std::size_t kMaxMessageBytes = 4000;  // messages quote whole replies
constexpr std::string_view kMask = "***";

struct Switch {
  bool showDebugLog = false;
};

/// Masks the value of each "?name=value" and "&name=value", except the package of a store link.
std::string MaskQueries(std::string text) {
  for (std::size_t at = 0; (at = text.find_first_of("?&", at)) != std::string::npos;) {
    const std::size_t name = ++at;
    // A value ends at the next delimiter or at the end of the text, where find_first_of gives npos
    // and min brings it back to size().
    const std::size_t end = std::min(text.find_first_of("?&\"<), \n", name), text.size());
    const std::size_t equals = text.find('=', name);
    // Only the exact name "id" is spared: "?id=a&gid=b" becomes "?id=a&gid=***". A name without
    // "=" before `end` is left alone.
    if (equals < end && text.compare(name, equals - name, "id") != 0) {
      text.replace(equals + 1, end - equals - 1, kMask);
    }
  }
  return text;
}

std::string AppendInfo(const std::string& message, const engine::Component* context) {
  // Replaced before the message is cut to kMaxMessageBytes; otherwise an identifier lying across
  // the limit would leave its first part unmasked.
  const std::string anonymous = engine::ReplaceAll(message, engine::TheDevice().UniqueId(), kMask);
  const std::string line = fmt::format(additionInfoFormat, MaskQueries(anonymous.substr(0, kMaxMessageBytes)),
                                       engine::ToText(static_cast<float>(engine::Time().real)));
  return context ? line + " (" + context->object->Path() + ")" : line;
}

}  // namespace

void SetDebug(bool showDebugLog) { engine::RunState<Switch>().showDebugLog = showDebugLog; }

void Log(const std::string& message, const engine::Component* context) {
  if (engine::RunState<Switch>().showDebugLog) PrintMessage(message, context);
}

void PrintMessage(const std::string& message, const engine::Component* context) {
  engine::Log(LogLevel::Info, AppendInfo(message, context));
}

void LogWarning(const std::string& message, const engine::Component* context) {
  engine::Log(LogLevel::Warning, AppendInfo(message, context));
}

void LogError(const std::string& message, const engine::Component* context) {
  engine::Log(LogLevel::Error, AppendInfo(message, context));
}

void LogToDoTestInfo(const std::string& message, const engine::Component* context) {
  engine::Log(LogLevel::Warning, " <- todo test log -> " + AppendInfo(message, context));
}

}  // namespace PromotSystem::PromotDebug
