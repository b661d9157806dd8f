#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/storage/preferences.h"

namespace meta {

/// The daily bonus: what has been claimed today.
class DailyBonusControl : public engine::Component {
 public:
  static bool HasGotReward() { return engine::Prefs().GetFlag("HasGotReward"); }
  static bool HasGotAdsReward() { return engine::Prefs().GetFlag("HasGotADsReward"); }

  /// Raised by each claim.
  static engine::Event<>& OnGetReward() { return engine::RunState<Claims>().event; }

 private:
  struct Claims {
    engine::Event<> event;
  };
};

}  // namespace meta
