#pragma once

#include <exception>
#include <string>

namespace engine {
class Component;
}

/// The promotion system's log. Lines name the object of their `context`, and never show a signed query's
/// values or the device's identifier.
namespace PromotSystem::PromotDebug {

inline constexpr const char* WaitForLastOneRequest = "Wait For Last One Request";
inline constexpr const char* HasDisablePromot = "Has Disable Promot";
inline constexpr const char* HasReachTheEnd = "Has Reach The End";

void SetDebug(bool showDebugLog);

/// Printed only after `SetDebug(true)`.
void Log(const std::string& message, const engine::Component* context = nullptr);
void PrintMessage(const std::string& message, const engine::Component* context = nullptr);
void LogWarning(const std::string& message, const engine::Component* context = nullptr);
void LogError(const std::string& message, const engine::Component* context = nullptr);
void LogToDoTestInfo(const std::string& message, const engine::Component* context = nullptr);

/// Runs the action. What it throws is logged as an error after `beginning`, and goes no further.
template <class Action>
void Guard(const std::string& beginning, Action&& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    LogError(beginning + failure.what());
  }
}

}  // namespace PromotSystem::PromotDebug
