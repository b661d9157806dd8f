#include "services/analytics/analytics_sington.h"

#include <limits>
#include <utility>

#include "engine/core/core.h"
#include "engine/platform/settings.h"
#include "shell/util/singletons.h"

namespace services {

using engine::Analytics;
using engine::TheAnalytics;

RECORD(AnalyticsSettings, FIELDS(user_id));
SETTINGS(AnalyticsSettings, "analytics");
COMPONENT(AnalyticsSington, engine::Component);

namespace {

constexpr int kVisitTimeout = 30 * 60;

}  // namespace

engine::Ref<AnalyticsSington> AnalyticsSington::Sington() {
  return shell::TemplateSingleton<AnalyticsSington>("AnalyticsSington");
}

void AnalyticsSington::OnFirstFrame() {
  TheAnalytics().CheckDependencies(
      WhileAlive([this](Analytics::Status status) { OnDependenciesChecked(status); }));
}

void AnalyticsSington::OnDependenciesChecked(Analytics::Status status) {
  dependencyStatus = status;
  if (status == Analytics::Status::Available) return Initialize();
  engine::LogError("Could not resolve the analytics dependencies: {}", engine::EnumName(status));
}

void AnalyticsSington::Initialize() {
  engine::LogInfo("Enabling data collection.");
  TheAnalytics().SetCollecting(true);
  engine::LogInfo("Set user properties.");
  TheAnalytics().SetUserProperty(Analytics::kSignUpMethod, "Google");
  TheAnalytics().SetUserId(engine::RunState<AnalyticsSettings>().user_id);
  TheAnalytics().SetVisitTimeout(kVisitTimeout);
  analyticsInitialized = true;
}

void AnalyticsSington::SendLater(engine::AnalyticsHit hit, float delay) {
  held_.push_back({std::move(hit), engine::Time().real + delay});
}

void AnalyticsSington::OnFrame() {
  if (!engine::Remembered<AnalyticsSington>()) engine::Remembered<AnalyticsSington>() = this;
  SendDueBy(engine::Time().real);
}

void AnalyticsSington::OnAppQuit() { SendDueBy(std::numeric_limits<double>::infinity()); }

// Each leaves as soon as it is due, and those due together leave in the order in which they came.
void AnalyticsSington::SendDueBy(double time) {
  for (HeldHit& held : std::exchange(held_, {})) {
    if (held.dueAt <= time) {
      TheAnalytics().Send(held.hit);
    } else {
      held_.push_back(std::move(held));
    }
  }
}

}  // namespace services
