/*
 * Pairs a banner's position with its size, and compares equal only when both match.
 */
#pragma once

#include "engine/ads/ad_network.h"
#include "promotion/net/promot_enums.h"

namespace services {

/// Where the network's banner goes.
struct BannerShowOptions {
  engine::BannerPosition Position = engine::BannerPosition::TOP;
  PromotSystem::PromotBannerType Size = PromotSystem::PromotBannerType::SmartBanner;

  // Only Banner gives Standard; the default SmartBanner, like anything else, becomes ScreenWide.
  engine::BannerSize GetBannerSize() const {
    return Size == PromotSystem::PromotBannerType::Banner ? engine::BannerSize::Standard
                                                          : engine::BannerSize::ScreenWide;
  }
  bool operator==(const BannerShowOptions&) const = default;
};

}  // namespace services
