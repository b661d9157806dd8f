#pragma once

#include "engine/core/component.h"

namespace services {

/// The base of whatever hears from the ads. Pass one to `SDKManager::WatchRewardAd` to be paid.
class SDKComponent : public engine::Component {
 public:
  /// After the ad switches have changed.
  virtual void FreashData() {}
  virtual void TwPostSucceeded() {}
  virtual void FBPostSucceeded() {}
  /// Once for each video that was watched to its end.
  virtual void OnRewardAdCompleted() {}
};

}  // namespace services
