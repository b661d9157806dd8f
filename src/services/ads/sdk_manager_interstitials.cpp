/*
 * Chooses and shows one of three interstitials: the network's, the house one or the full-screen
 * house one. The static entry points try the network first, then the more-games list, then a house
 * ad. Other callers name a type and may let DetectTargetAdType replace it. Both routes meet in the
 * two-argument ShowInterstitialAds, which applies isCashInterstitialOpen and the server's switches
 * before it shows anything. The more-games list is not one of the three types and opens without
 * passing through that method.
 */
#include "engine/core/core.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/views/promot_more_games_list.h"
#include "services/ads/ad_network_ads_managers.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/analytics_event.h"
#include "services/log_time.h"

namespace services {

using engine::EnumName;
using engine::ToText;
using PromotSystem::PromotMoreGamesList;
using PromotSystem::PromotSystemManagers;
using AdType = SDKManager::InterstitialAdsType;
using enum SDKManager::InterstitialAdsType;

namespace {

void LogChoices(const SDKManager& ads, bool ignoreMoreGameList) {
  engine::LogInfo(
      "ShowInterstitialAdByCheckAllAdTypes:"
      "\n    IsInterstitialAdReady:({}), CheckIfEnableCashAd_Interstitial:({})"
      "\n    ignoreMoreGameList:({}), CheckIfEnableMoregameInterstitial:({})"
      "\n    IsInterstitialHouseAdReady:({})"
      "\n    IsFullScreenInterstitialHouseAdReady:({})"
      "\n    ->Time:({})",
      ToText(ads.IsInterstitialAdReady()), ToText(ads.CheckIfEnableCashAd_Interstitial()),
      ToText(ignoreMoreGameList), ToText(ads.CheckIfEnableMoregameInterstitial()),
      ToText(ads.IsInterstitialHouseAdReady()), ToText(ads.IsFullScreenInterstitialHouseAdReady()),
      RealTime());
}

}  // namespace

bool SDKManager::IsInterstitialAdReady() const {
  return CheckIfEnableCashAd_Interstitial() && AdNetworkAdsManagers::IsInterstitialAdReady();
}

// The promotion switch is not consulted here, whereas the network's readiness above includes its
// own switch. IsAllowed covers the house types before a show.
bool SDKManager::IsInterstitialHouseAdReady() const {
  return PromotSystemManagers::Instance()->games.IsPromotInterstitialReady();
}

bool SDKManager::IsFullScreenInterstitialHouseAdReady() const {
  return PromotSystemManagers::Instance()->games.IsPromotFullScreenInterstitialReady();
}

bool SDKManager::IsReady(AdType adType) const {
  if (adType == InterstitialAd) return IsInterstitialAdReady();
  return adType == InterstitialHouseAd ? IsInterstitialHouseAdReady()
                                       : IsFullScreenInterstitialHouseAdReady();
}

// Permission only: a type can be allowed while it has nothing to show. Both house types share the
// promotion switch.
bool SDKManager::IsAllowed(AdType adType) const {
  return adType == InterstitialAd ? CheckIfEnableCashAd_Interstitial()
                                  : PromotSystemManagers::Instance()->flags.enablePromot();
}

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(PromotSystem::InterstitialAdPosition adPosition,
                                                     bool ignoreMoreGameList) {
  if (!PromotSystemManagers::Instance()->flags.CheckAllowInterstitialAd(adPosition)) return;
  ShowInterstitialAdWithoutAdPosition(ignoreMoreGameList, std::string(EnumName(adPosition)));
}

void SDKManager::ShowInterstitialAdWithoutAdPosition(bool ignoreMoreGameList,
                                                     const std::string& menuAnalyticsName) {
  SDKManager& ads = *Instance();
  LogChoices(ads, ignoreMoreGameList);
  // Read once, so that the branch below and the choice between the two house types work from the
  // same answers.
  const bool house = ads.IsInterstitialHouseAdReady();
  const bool fullScreen = ads.IsFullScreenInterstitialHouseAdReady();

  if (ads.IsInterstitialAdReady()) {
    AnalyticsEvent::LogEventCount(menuAnalyticsName, "interstitial popup times {0}");
    // The type is known to be ready, so no replacement is asked for.
    ads.ShowInterstitialAds(InterstitialAd, false);
  } else if (!ignoreMoreGameList && ads.CheckIfEnableMoregameInterstitial() &&
             PromotMoreGamesList::Instance()->readyToShow()) {
    AnalyticsEvent::LogEventCount(menuAnalyticsName, "house-ad page popup times {0}");
    PromotMoreGamesList::Instance()->ShowAndCheckRightNow(nullptr, nullptr, false);
  } else if (house || fullScreen) {
    AnalyticsEvent::LogEventCount(menuAnalyticsName, "house interstitial popup times {0}");
    // Just a starting value: if only the full-screen ad is ready, the next call switches to it,
    // and if both are, chance decides.
    AdType adType = InterstitialHouseAd;
    CheckRandomHouseAdType(adType, house, fullScreen);
    ads.ShowInterstitialAds(adType, false);
  }
}

void SDKManager::ShowInterstitialAds(AdType adType) {
  ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds);
}

void SDKManager::ShowInterstitialAds(AdType adType, bool autoDetectAdStateAndChangeType) {
  engine::LogInfo(
      "ShowInterstitialAds : {0} --> ad type :{1}, interstital Ad State: {2}, "
      "autoDetectAdStateAndChangeType:{3}, --> Time : {4}",
      ToText(isCashInterstitialOpen), EnumName(adType), ToText(IsInterstitialAdReady()),
      ToText(autoDetectAdStateAndChangeType), RealTime());
  if (!isCashInterstitialOpen) return;
  // A type the server forbids is replaced even when the caller did not ask for detection. For
  // example, a network ad that is switched off becomes a house ad if one is ready.
  if (autoDetectAdStateAndChangeType || !IsAllowed(adType)) adType = DetectTargetAdType(adType);
  // Checked again because detection goes by readiness and returns the source type when nothing is
  // ready, which may be the very type that was forbidden.
  if (!IsAllowed(adType)) return;

  switch (adType) {
    case InterstitialAd: return AdNetworkAdsManagers::Instance()->ShowInterstitialAds();
    case InterstitialHouseAd: return PromotSystemManagers::Instance()->views.ShowInterstitialAds();
    case FullScreenInterstitialHouseAd:
      return PromotSystemManagers::Instance()->views.ShowFullScreenInterstitialAds();
  }
}

AdType SDKManager::DetectTargetAdType(AdType sourceAdType) const {
  // The source type comes first and so wins whenever it is ready. It also appears a second time,
  // which does no harm, as the search stops at the first match.
  const auto byPreference = {sourceAdType, InterstitialHouseAd, FullScreenInterstitialHouseAd,
                             InterstitialAd};
  const auto ready = std::ranges::find_if(byPreference, [this](AdType adType) { return IsReady(adType); });
  AdType target = ready == byPreference.end() ? sourceAdType : *ready;

  const bool house = IsInterstitialHouseAdReady();
  const bool fullScreen = IsFullScreenInterstitialHouseAdReady();
  // A house type that was found ready can still be swapped for the other one here, even if it is
  // the source type. A network ad stays as it is.
  CheckRandomHouseAdType(target, house, fullScreen);
  engine::LogInfo(
      "DetectTargetAdType: Ad State {0}, {1}, {2}, SourceType{3}, TargetType {4} -- -> Time : {5}",
      ToText(IsInterstitialAdReady()), ToText(house), ToText(fullScreen), EnumName(sourceAdType),
      EnumName(target), RealTime());
  return target;
}

void SDKManager::CheckRandomHouseAdType(AdType& targetType, bool isInterstitialHouseAdReadyFlag,
                                        bool isFullScreenInterstitialHouseAdReadyFlag) {
  if (targetType == InterstitialAd) return;
  const auto isReady = [&](AdType adType) {
    return adType == InterstitialHouseAd ? isInterstitialHouseAdReadyFlag
                                         : isFullScreenInterstitialHouseAdReadyFlag;
  };
  const AdType other =
      targetType == InterstitialHouseAd ? FullScreenInterstitialHouseAd : InterstitialHouseAd;
  // The values 0 to 50 ask for a change, which is about half of the range.
  const bool wantsChange = engine::Random().Int(0, 100) <= 50;
  // The other type must be ready for any switch. If both are ready the draw decides, if only the
  // other is ready the switch is certain, and if neither is ready the type stays.
  if ((wantsChange || !isReady(targetType)) && isReady(other)) targetType = other;
}

}  // namespace services
