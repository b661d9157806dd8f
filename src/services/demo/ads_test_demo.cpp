#include "services/demo/ads_test_demo.h"

#include "engine/ads/ad_network.h"
#include "engine/core/core.h"
#include "services/ads/sdk_manager.h"

namespace services {

COMPONENT(AdsTestDemo, SDKComponent,
          FIELDS(console, manager, adNetworkDebugLog, autoRefetch, showHouseadWhileNoAds),
          METHODS(ToggleAutoFetch, ToggleShowHouseAdsWhileNoInterstitialAd, ToggleAdNetworkDebug,
                  ValidateIntegration, FetchAds, DisplayBanenrWithoutLoad, ShowBannerAd, LoadBannerAd,
                  HideBannerAd, DestoryBanner, ShowInterstitialAd, ShowInterstitialHouseAd, ShowRewardVideo));

using enum SDKManager::InterstitialAdsType;

void AdsTestDemo::OnFirstFrame() {
  const SDKManager& ads = *SDKManager::Instance();
  if (!manager) manager = AdNetworkAdsManagers::Instance();
  if (adNetworkDebugLog) adNetworkDebugLog->SetOn(manager->showDebugLog);
  if (autoRefetch) autoRefetch->SetOn(manager->autoRefetchWhileFetchFail);
  if (showHouseadWhileNoAds) showHouseadWhileNoAds->SetOn(ads.showHouseAdWhileNoInterstitialAds);
  manager->additionLogInfo = WhileAlive([this](const std::string& text) { Append(text); });
}

void AdsTestDemo::OnDisabled() {
  if (manager) manager->additionLogInfo = nullptr;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool on) {
  SDKManager::Instance()->showHouseAdWhileNoInterstitialAds = on;
}

void AdsTestDemo::ToggleAdNetworkDebug(bool on) {
  if (std::exchange(manager->showDebugLog, on) != on) engine::TheAdNetwork().SetDebugOutput(on);
}

void AdsTestDemo::ShowBannerAd() { SDKManager::Instance()->ShowBannerAd(LastBanner()); }

void AdsTestDemo::LoadBannerAd() { SDKManager::Instance()->LoadBannerAd(LastBanner(), /*hide=*/false); }

void AdsTestDemo::HideBannerAd() { SDKManager::Instance()->HideBannerAd(); }

void AdsTestDemo::DestoryBanner() { SDKManager::Instance()->DestroyBannerAd(); }

void AdsTestDemo::ShowInterstitialAd() { SDKManager::Instance()->ShowInterstitialAds(InterstitialAd); }

void AdsTestDemo::ShowInterstitialHouseAd() {
  SDKManager::Instance()->ShowInterstitialAds(InterstitialHouseAd);
}

void AdsTestDemo::ShowRewardVideo() { SDKManager::Instance()->WatchRewardAd(this); }

void AdsTestDemo::Append(const std::string& text) {
  if (console) console->Append(fmt::format("{}--> {}", console->messages.size(), text));
}

}  // namespace services
