#pragma once

#include <string>
#include <vector>

#include "engine/analytics/analytics.h"
#include "engine/core/component.h"

namespace services {

/// The `analytics:` settings.
struct AnalyticsSettings {
  std::string user_id;
};

/// Starts the analytics, and keeps the events that come too early. It lasts for the run.
class AnalyticsSington : public engine::Component {
 public:
  engine::Analytics::Status dependencyStatus = engine::Analytics::Status::UnavailableOther;
  bool analyticsInitialized = false;

  /// Made on first use; empty once the game has quit.
  static engine::Ref<AnalyticsSington> Sington();
  static bool hasInitialize() { return false; }

  /// Sends after real seconds, the warm-up's clock, whatever becomes of the scene, or when the game quits.
  void SendLater(engine::AnalyticsHit hit, float delay);

 private:
  struct HeldHit {
    engine::AnalyticsHit hit;
    double dueAt;  ///< real time
  };

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAppQuit() override;
  void OnDependenciesChecked(engine::Analytics::Status status);
  void Initialize();
  void SendDueBy(double time);

  std::vector<HeldHit> held_;
};

}  // namespace services
