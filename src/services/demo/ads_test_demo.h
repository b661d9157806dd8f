#pragma once

#include "engine/ui/button.h"
#include "services/ads/ad_network_ads_managers.h"
#include "services/ads/sdk_component.h"
#include "shell/ui/scroll/scrollable_text.h"

namespace services {

/// A console for trying out the ad network.
class AdsTestDemo : public SDKComponent {
 public:
  engine::Ref<shell::ScrollableText> console;
  engine::Ref<AdNetworkAdsManagers> manager;  ///< by default the run's
  engine::Ref<engine::Toggle> adNetworkDebugLog, autoRefetch, showHouseadWhileNoAds;

  void ToggleAutoFetch(bool on) { manager->autoRefetchWhileFetchFail = on; }
  void ToggleShowHouseAdsWhileNoInterstitialAd(bool on);
  void ToggleAdNetworkDebug(bool on);
  void ValidateIntegration() { manager->validateIntegration(); }
  void FetchAds() { manager->FetchAds(); }
  void DisplayBanenrWithoutLoad() { ShowBannerAd(); }
  void ShowBannerAd();
  void LoadBannerAd();
  void HideBannerAd();
  void DestoryBanner();
  void ShowInterstitialAd();
  void ShowInterstitialHouseAd();
  void ShowRewardVideo();
  void Append(const std::string& text);

  void OnRewardAdCompleted() override { Append("OnRewardAdCompleted"); }

 private:
  void OnFirstFrame() override;
  void OnDisabled() override;
  BannerShowOptions LastBanner() const { return {manager->preBannerPosition(), manager->preBannerSize()}; }
};

}  // namespace services
