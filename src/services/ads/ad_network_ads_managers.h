#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/ads/banner_show_options.h"

namespace services {

/// Keeps the ad network's ads loaded, and its banner hidden while any object holds a lock. It lasts for the
/// run.
class AdNetworkAdsManagers : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::Object>;

  ObjectRef cashEventsTemplate;
  std::string appKey;  ///< empty takes the `ads.app_key` setting
  bool autoRefetchWhileFetchFail = true;
  bool showDebugLog = true;
  std::function<void(const std::string&)> additionLogInfo;  ///< gets each line that is logged

  /// Made from its template on first use; empty once it has been destroyed.
  static engine::Ref<AdNetworkAdsManagers> Instance();

  void FetchAds();
  void validateIntegration() const;
  void Append(const std::string& text) const;

  static bool IsInterstitialAdReady();
  void FetchIntrstitialAd();
  /// Starts loading one when none is ready.
  void ShowInterstitialAds();
  void ShowInterstitialHouseAd() const { Append("ShowInterstitialHouseAd"); }

  static bool IsRewardAdReady();
  /// `completed` takes the place of any action that still waits for a reward.
  void ShowRewardAd(std::function<void()> completed);
  void CompleteRewardVideo();

  static std::string GetOptionsInfo(const BannerShowOptions& options);
  engine::BannerPosition preBannerPosition() const { return preBannerShowOptions.Position; }
  PromotSystem::PromotBannerType preBannerSize() const { return preBannerShowOptions.Size; }
  bool IsBannerAdReady() const { return bannerLoaded; }
  bool IsBannerAdReady(const BannerShowOptions& options) const;
  bool IsWantShowShowBanner() const { return isBannerWantShowNow; }
  bool IsWaitingLoadingBanner() { return isBannerWantShowNow && !bannerLoaded && !HasLockByItems(); }
  bool IsInShowingBanner() { return isBannerWantShowNow && bannerLoaded && !HasLockByItems(); }
  /// Whether that holder is all that keeps a wanted banner hidden.
  bool IsWaitingBySpecialItem(const ObjectRef& holder);
  bool HasLockByItems() { return !LiveHolders().empty(); }

  /// Loads the banner without changing whether it is wanted.
  void FetchBannerAd();
  void LoadBanner(const BannerShowOptions& options, bool hide);
  void ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }
  void ShowBannerAd(const BannerShowOptions& options);
  void HideBannerAd();
  void DestroyBannerAd();
  static void LockBanner(const ObjectRef& holder);
  static void UnLockBanner(const ObjectRef& holder);

 private:
  void OnCreated() override;
  void OnAppPause(bool paused) override;
  void StartNetwork();
  std::string Describe(const engine::AdEvent& event) const;
  void React(const engine::AdEvent& event);
  void ReloadBanner(const BannerShowOptions& options);
  std::vector<ObjectRef>& LiveHolders();

  std::vector<ObjectRef> lockBannerItems;
  std::function<void()> rewardVideoCompleteCallBack;
  bool isBannerWantShowNow = false;
  bool bannerLoaded = false;
  BannerShowOptions preBannerShowOptions;  ///< of the banner last asked for
};

}  // namespace services
