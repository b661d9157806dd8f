#include "services/analytics/analytics_event.h"

#include "engine/storage/preferences.h"

namespace services {

void AnalyticsEvent::LogEventCount(const std::string& nameTemplate) {
  if (!nameTemplate.empty()) engine::Prefs().SetInt(nameTemplate, engine::Prefs().GetInt(nameTemplate) + 1);
}

}  // namespace services
