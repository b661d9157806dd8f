#pragma once

#include <string>

#include "engine/core/component.h"

namespace services {

/// The game's analytics events.
class AnalyticsEvent : public engine::Component {
 public:
  /// Counts one more of the event, whose name has "{0}" where the count goes.
  static void LogEventCount(const std::string& nameTemplate);
};

}  // namespace services
