#pragma once

#include "engine/core/component.h"
#include "promotion/net/promot_enums.h"

namespace services {

/// The ads facade. It lasts for the run.
class SDKManager : public engine::Component {
 public:
  static engine::Ref<SDKManager> Instance();
  static void ShowInterstitialAdByCheckAllAdTypes(PromotSystem::InterstitialAdPosition position,
                                                  bool ignoreMoreGameList);
};

}  // namespace services
