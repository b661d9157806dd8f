#pragma once

#include "promotion/net/promot_enums.h"

namespace PromotSystem {

class PromotSystemManagers;

/// Where the house banner goes.
struct PromotBannerShowOptions {
  PromotBannerPosition Position = PromotBannerPosition::Top;
  PromotBannerType Size = PromotBannerType::Banner;

  bool operator==(const PromotBannerShowOptions&) const = default;
};

/// Shows the house ads, and opens the store pages that the server names.
class HouseViews {
 public:
  explicit HouseViews(PromotSystemManagers& manager) : manager_(manager) {}

  PromotBannerShowOptions preBannerShowOptions;

  void ShowBannerAd() { isBannerWantShowNow = true; }
  void HideBannerAd() { isBannerWantShowNow = false; }
  bool IsInShowingBanner() { return isBannerWantShowNow; }

  void ShowInterstitialAds() {}
  void ShowFullScreenInterstitialAds() {}
  bool InShowingInterstitalTypePromotItem() const { return false; }
  bool InShowingPromotMoregames() const { return false; }

  /// The publisher's store page, or the more-games window. False when nothing was opened.
  bool OpenPromotMoreGames(bool isPublisher);
  bool OpenGameMarketPage();

 private:
  PromotSystemManagers& manager_;
  bool isBannerWantShowNow = false;
};

}  // namespace PromotSystem
