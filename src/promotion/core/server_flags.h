#pragma once

#include <string>

#include "promotion/net/replies.h"

namespace PromotSystem {

class PromotSystemManagers;

/// What the server lets this app do. Until it has answered, promotion is off and network ads are allowed.
class ServerFlags {
 public:
  explicit ServerFlags(PromotSystemManagers& manager) : manager_(manager) {}

  PromotResponseBodyPromotFlag promotFlag;

  bool enablePromot() const { return promotFlag.enable_promote_other; }
  bool enableCashAd_Banner() const;
  bool enableCashAd_Interstitial() const;
  bool enableCashAd_RewardVideo() const;
  bool enableOfferWall() const;
  bool enableMoreGameInsterstitial() const;
  bool CheckAllowInterstitialAd(InterstitialAdPosition position) const;

  void Reset();
  void RequestPromotFlagFromServer();

 private:
  void RequestPromotFlagSuccess(const PromotResponseBodyPromotFlag& resultPromotFlag);
  void RequestPromotFlagFail(const std::string& failInfo);

  PromotSystemManagers& manager_;
  bool hasRetryRequestPromotFlag = false;
};

}  // namespace PromotSystem
