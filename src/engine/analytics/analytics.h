#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/run_state.h"

namespace engine {

/// An event with at most one parameter.
struct AnalyticsHit {
  std::string name;
  std::string parameter{};  ///< empty for none
  std::int64_t value = 0;
};

/// Where the game's usage events go, reached by `TheAnalytics()`. No failure reaches a caller.
class Analytics {
 public:
  enum class Status { Available, UnavailableOther };
  static constexpr const char* kSignUpMethod = "sign_up_method";  ///< a user property

  /// The built-in back end: "analytics.jsonl" in the data folder, of bounded size.
  static std::unique_ptr<Analytics> CreateDefault();
  virtual ~Analytics() = default;

  /// Answers in a later frame.
  virtual void CheckDependencies(std::function<void(Status)> done) = 0;
  /// Events that come before collection is on wait for it.
  virtual void SetCollecting(bool on) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  /// An event after so long without one begins a new visit.
  virtual void SetVisitTimeout(int seconds) = 0;
  virtual void Send(const AnalyticsHit& hit) = 0;
  /// The names to which the back end gives a meaning of its own, each after what it is for.
  virtual std::vector<std::pair<std::string, std::string>> PredefinedNames() const = 0;
};

inline Analytics& TheAnalytics() { return RunState<Analytics>(); }

}  // namespace engine
