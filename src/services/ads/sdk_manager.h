#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "promotion/net/promot_enums.h"
#include "services/ads/sdk_component.h"

namespace engine {
struct Sprite;
enum class BannerPosition;
}  // namespace engine

namespace PromotSystem {
struct PromotBannerShowOptions;
}

namespace services {

class AppInfos;
class PublisherInfos;
class SDKBannerAdComponent;
struct BannerShowOptions;

/// The tabbed more-games window, or the full-screen list.
enum class MoreGameDialogType { TapSperatorMoreGame, SplashMoreGameList };

/// The game's one door to ads, its own and the network's, and to the store. It lasts for the run.
class SDKManager : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::Object>;
  enum class InterstitialAdsType { InterstitialHouseAd, InterstitialAd, FullScreenInterstitialHouseAd };

  bool showHouseAdWhileNoInterstitialAds = false;
  bool isCashBannerOpen = true;
  bool isCashInterstitialOpen = true;  ///< house interstitials obey it too
  engine::Ref<PublisherInfos> publisherInfos;
  engine::Ref<AppInfos> appInfos;
  ObjectRef specialPromotBannerOptionBanenr;  ///< the placement that forces the house banner
  engine::Ref<SDKComponent> rewardResultMessTarget;

  /// Made from its template on first use; empty once it has been destroyed.
  static engine::Ref<SDKManager> Instance();

  // What the promotion server allows.
  bool CheckIfEnableCashAd_Banner() const;
  bool CheckIfEnableCashAd_Interstitial() const;
  bool CheckIfEnableCashAd_RewardVideo() const;
  bool CheckIfEnableMoregameInterstitial() const;

  bool IsRewardAdReady() const;
  /// Ignored while no video is ready. Only the last target that was accepted is paid.
  void WatchRewardAd(const engine::Ref<SDKComponent>& target);
  void WatchRewardAdComplete();

  // Interstitials: sdk_manager_interstitials.cpp.
  bool IsInterstitialAdReady() const;
  bool IsInterstitialHouseAdReady() const;
  bool IsFullScreenInterstitialHouseAdReady() const;
  bool IsReady(InterstitialAdsType adType) const;
  /// Shows the best interstitial that is ready, if the server allows one at this position.
  static void ShowInterstitialAdByCheckAllAdTypes(PromotSystem::InterstitialAdPosition adPosition,
                                                  bool ignoreMoreGameList);
  static void ShowInterstitialAdWithoutAdPosition(bool ignoreMoreGameList,
                                                  const std::string& menuAnalyticsName);
  void ShowInterstitialAds(InterstitialAdsType adType);
  void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
  /// The kind to show in place of one that may not be ready.
  InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType) const;
  static void CheckRandomHouseAdType(InterstitialAdsType& targetType, bool isInterstitialHouseAdReadyFlag,
                                     bool isFullScreenInterstitialHouseAdReadyFlag);
  /// No provider preloads a picture and a link for the new-game panel.
  static bool GetPreLoadInterstitialAdsInfo(std::shared_ptr<engine::Sprite>&, std::string&) { return false; }

  // Banners: sdk_manager_banners.cpp.
  bool IsBannerAdReady() const;
  bool IsBannerAdReady(const BannerShowOptions& options) const;
  void LoadBannerAd(const BannerShowOptions& options, bool hide);
  void ShowBannerAd(const BannerShowOptions& options);
  void HideBannerAd();
  void DestroyBannerAd();
  /// No banner of either kind shows while a holder exists.
  static void LockBanner(const ObjectRef& holder);
  static void UnLockBanner(const ObjectRef& holder);
  void AddSpecialPromotBannerOptionComponent(const engine::Ref<SDKBannerAdComponent>& placement);
  void RemoveSpecialPromotBannerOptionComponent(const engine::Ref<SDKBannerAdComponent>& placement);
  /// Gives the house banner the network banner's place; true when it had it already.
  static bool CheckBannerOptions(engine::BannerPosition position, PromotSystem::PromotBannerType size,
                                 PromotSystem::PromotBannerShowOptions& houseOptions);
  /// Shows the house banner where it stands in for the network's, and hides it otherwise.
  static void CheckPromotBannerState(const ObjectRef& special);

  // More games and the store.
  static bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType);
  void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
  void OpenGameList(MoreGameDialogType moreGameDialogType);
  void GoToPublisherPage();
  /// Whether OpenMoreGames shows something on this device: the games, or a page.
  bool CanOpenMoreGames(bool publisherPageFlag);
  void OpenTwitter();
  void OpenFacebook();
  void ShowGameRatePage();
  /// Whether ShowGameRatePage opens the page on this device.
  bool CanShowGameRatePage();
  std::string GetGameMarketUrl();
  bool IsRatemeDisabled() const;
  void ResetRateme();

  // Times are milliseconds since 1970 UTC.
  static std::int64_t TotalSecondFormTimeStart();
  static std::int64_t TotalSecondFormTimeStart(std::int64_t now, std::int64_t start = epochStart);
  static std::string DateTimeToFullString(std::int64_t time);

 private:
  static constexpr std::int64_t epochStart = 0;

  void OnCreated() override;
  void OnFrame() override { CheckPromotBannerState(specialPromotBannerOptionBanenr); }
  void OnReset() override { object->name = "SDKManager"; }
  bool IsAllowed(InterstitialAdsType adType) const;
};

}  // namespace services
