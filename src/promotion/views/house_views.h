#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "promotion/net/promot_enums.h"

namespace PromotSystem {

class PromotBanner;
class PromotFullScreenInterstital;
class PromotInterstital;
class PromotMoregames;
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

  void ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }
  void ShowBannerAd(PromotBannerShowOptions options);
  void LoadBanner(PromotBannerShowOptions options, bool hide = false);
  void HideBannerAd();
  void DestroyBannerAd();
  bool IsInShowingBanner();
  /// A wanted banner stays hidden while any holder exists.
  void LockBanner(const engine::Ref<engine::Object>& holder);
  void UnLockBanner(const engine::Ref<engine::Object>& holder);

  void ShowInterstitialAds();
  void ShowFullScreenInterstitialAds();
  bool InShowingInterstitalTypePromotItem() const;
  bool InShowingPromotMoregames() const;

  /// The publisher's store page, or the more-games window. False when nothing was opened.
  bool OpenPromotMoreGames(bool isPublisher);
  bool OpenGameMarketPage();
  /// While a promoted game offers a reward, or a reward waits to be claimed.
  bool CheckAllowOfferWallButton() const;

  /// Destroys the views.
  void Reset();

 private:
  bool CheckIsLockBanner();
  bool MayShow(const char* question, bool ready) const;

  PromotSystemManagers& manager_;
  engine::Ref<PromotBanner> currentPromotBannerItem;
  engine::Ref<PromotInterstital> currentPromotInterstital;
  engine::Ref<PromotFullScreenInterstital> currentPromotFullScreenInterstital;
  engine::Ref<PromotMoregames> currentPromotMoregames;
  bool isBannerWantShowNow = false;
  std::vector<engine::Ref<engine::Object>> lockBannerItems;
};

}  // namespace PromotSystem
