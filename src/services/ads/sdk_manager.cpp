/*
 * Starts the promotion, ad and analytics services, hands rewarded videos to the network, and sends
 * the player to game lists or store pages. A reward takes two steps: an accepted request stores
 * its target and shows the video, and the completion callback then pays that target. Store routes
 * prefer the promotion server's address and fall back on publisherInfos or appInfos. The methods
 * that tell whether a page can open repeat the choices of those that open it, so the two sides
 * must change together.
 */
#include "services/ads/sdk_manager.h"

#include <chrono>

#include "engine/core/core.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/platform/promot_platform.h"
#include "promotion/views/promot_more_games_list.h"
#include "services/ads/ad_network_ads_managers.h"
#include "services/analytics/analytics_event.h"
#include "services/analytics/analytics_sington.h"
#include "services/device/app_infos.h"
#include "services/device/app_version_action.h"
#include "services/device/device_info.h"
#include "services/log_time.h"
#include "shell/util/singletons.h"

namespace services {

using engine::Ref;
using PromotSystem::PromotMoreGamesList;
using PromotSystem::PromotSystemManagers;

ENUM(MoreGameDialogType, TapSperatorMoreGame, SplashMoreGameList);
ENUM(SDKManager::InterstitialAdsType, InterstitialHouseAd, InterstitialAd, FullScreenInterstitialHouseAd);
COMPONENT(SDKManager, engine::Component,
          FIELDS(showHouseAdWhileNoInterstitialAds, isCashBannerOpen, isCashInterstitialOpen, publisherInfos,
                 appInfos));

namespace {

constexpr const char* dateTimeFullStringFormat = "{0}/{1:02}/{2:02} {3:02}:{4:02}:{5:02}.{6:03}";

const PromotSystem::ServerFlags& Flags() { return PromotSystemManagers::Instance()->flags; }

}  // namespace

Ref<SDKManager> SDKManager::Instance() { return shell::TemplateSingleton<SDKManager>("SDKManager"); }

void SDKManager::OnCreated() {
  // A copy that fails the claim destroys its object and returns here, so it starts none of the
  // services below.
  if (!shell::ClaimPersistentSingleton(this)) return object->DestroyNow();
  PromotSystemManagers::Instance()->Init(DeviceInfo::GetLocationZoneName(), DeviceInfo::GetLanguage());
  // Looks the manager up at each question instead of capturing this. The answers go by position:
  // house, full-screen house, then network.
  engine::RunState<PromotSystem::InterstitialReadiness>().ask = [] {
    const SDKManager& ads = *Instance();
    return PromotSystem::InterstitialReadiness::Answers{ads.IsInterstitialHouseAdReady(),
                                                        ads.IsFullScreenInterstitialHouseAdReady(),
                                                        ads.IsInterstitialAdReady()};
  };
  AnalyticsSington::Sington();
  AdNetworkAdsManagers::Instance();
  engine::NewObject("AppVersionAction")->Add<AppVersionAction>();
}

bool SDKManager::CheckIfEnableCashAd_Banner() const { return Flags().enableCashAd_Banner(); }

bool SDKManager::CheckIfEnableCashAd_Interstitial() const { return Flags().enableCashAd_Interstitial(); }

bool SDKManager::CheckIfEnableCashAd_RewardVideo() const { return Flags().enableCashAd_RewardVideo(); }

bool SDKManager::CheckIfEnableMoregameInterstitial() const { return Flags().enableMoreGameInsterstitial(); }

bool SDKManager::IsRewardAdReady() const {
  return CheckIfEnableCashAd_RewardVideo() && AdNetworkAdsManagers::IsRewardAdReady();
}

void SDKManager::WatchRewardAd(const Ref<SDKComponent>& target) {
  if (!IsRewardAdReady())
    return engine::LogInfo("ignore WatchRewardAd action while reward ad didn't ready yet.");
  // A refused request has returned above and leaves an earlier target in place. The target is set
  // before the video is shown, so the completion callback finds it however soon it comes.
  rewardResultMessTarget = target;
  AdNetworkAdsManagers::Instance()->ShowRewardAd(WhileAlive([this] { WatchRewardAdComplete(); }));
}

// The target stays stored after it is paid, until another accepted request replaces it. If it is
// empty, an error is logged and nobody is paid.
void SDKManager::WatchRewardAdComplete() {
  if (!rewardResultMessTarget) return engine::LogError("Null Error rewardResultMessTarget{}", GameTime());
  rewardResultMessTarget->OnRewardAdCompleted();
}

bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) {
  return dialogType == MoreGameDialogType::SplashMoreGameList
             ? PromotMoreGamesList::Instance()->readyToShow()
             : PromotSystemManagers::Instance()->games.hasLoadPromotGameList();
}

void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType,
                               const std::string& keyWrod) {
  // A key word of "Menu" logs "Menu tap times {0}", and an empty one logs nothing. The tap counts
  // whatever opens next.
  if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(keyWrod + " tap times {0}");
  if (publisherPageFlag || !PromotSystemManagers::Instance()->games.hasLoadPromotGameList()) {
    GoToPublisherPage();
  } else {
    OpenGameList(dialogType);
  }
}

void SDKManager::OpenGameList(MoreGameDialogType moreGameDialogType) {
  engine::LogInfo("OpenGameList");
  // With promotion switched off nothing opens, not even the publisher page. CanOpenMoreGames
  // answers false for a loaded list in that state.
  if (!Flags().enablePromot()) return;
  if (moreGameDialogType == MoreGameDialogType::SplashMoreGameList) {
    const auto notShown = WhileAlive([this] { GoToPublisherPage(); });
    PromotMoreGamesList::Instance()->ShowAndCheck(nullptr, notShown, false, false, false);
  } else {
    PromotSystemManagers::Instance()->views.OpenPromotMoreGames(/*isPublisher=*/false);
  }
}

void SDKManager::GoToPublisherPage() {
  // The server's page needs both an address and the promotion switch; with either missing,
  // publisherInfos opens its own page.
  if (Flags().promotFlag.account_url.empty() || !Flags().enablePromot())
    return publisherInfos->GoToPublisherPage();
  PromotSystemManagers::Instance()->views.OpenPromotMoreGames(/*isPublisher=*/true);
}

// Follows OpenMoreGames: a loaded list depends on the promotion switch alone, and otherwise the
// page that GoToPublisherPage would choose is tested. With a server address but promotion off,
// that is the page from publisherInfos.
bool SDKManager::CanOpenMoreGames(bool publisherPageFlag) {
  if (!publisherPageFlag && PromotSystemManagers::Instance()->games.hasLoadPromotGameList())
    return Flags().enablePromot();
  const std::string& serversPage = Flags().promotFlag.account_url;
  const bool fromServer = !serversPage.empty() && Flags().enablePromot();
  return PromotSystem::PromotPlatform::CanOpenMarketPage(fromServer ? serversPage
                                                                    : publisherInfos->PublisherPage());
}

void SDKManager::OpenTwitter() {
  AnalyticsEvent::LogEventName("OpenTwitterWebsite");
  publisherInfos->OpenTwitterWebsite();
}

void SDKManager::OpenFacebook() {
  AnalyticsEvent::LogEventName("OpenFacebookWebsite");
  publisherInfos->OpenFacebookWebsite();
}

void SDKManager::ShowGameRatePage() {
  // The address alone decides here, without the promotion switch. GetGameMarketUrl keeps the same
  // rule, so CanShowGameRatePage tests the matching page.
  if (Flags().promotFlag.game_url.empty()) return appInfos->ShowGameRatePage();
  appInfos->SetRatemeDisabled(true);
  PromotSystemManagers::Instance()->views.OpenGameMarketPage();
}

bool SDKManager::CanShowGameRatePage() {
  return PromotSystem::PromotPlatform::CanOpenMarketPage(GetGameMarketUrl());
}

std::string SDKManager::GetGameMarketUrl() {
  const std::string& serversPage = Flags().promotFlag.game_url;
  return serversPage.empty() ? appInfos->GetGameMarketUrl() : serversPage;
}

bool SDKManager::IsRatemeDisabled() const { return appInfos->IsRatemeDisabled(); }

void SDKManager::ResetRateme() { appInfos->ResetRateme(); }

std::int64_t SDKManager::TotalSecondFormTimeStart() {
  return TotalSecondFormTimeStart(engine::RunState<engine::WallClock>().UtcMilliseconds());
}

// Whole seconds, with the remainder dropped towards zero: 1999 ms after the start gives 1, and
// both 999 and -999 give 0.
std::int64_t SDKManager::TotalSecondFormTimeStart(std::int64_t now, std::int64_t start) {
  return (now - start) / 1000;
}

std::string SDKManager::DateTimeToFullString(std::int64_t time) {
  using namespace std::chrono;
  const sys_time<milliseconds> moment{milliseconds(time)};
  // Flooring to days also handles times before 1970: -1 ms falls on 1969/12/31 and leaves
  // 23:59:59.999, while 90061001 ms gives 1970/01/02 01:01:01.001.
  const year_month_day date(floor<days>(moment));
  const hh_mm_ss clock(moment - floor<days>(moment));
  return fmt::format(dateTimeFullStringFormat, int(date.year()), unsigned(date.month()), unsigned(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

}  // namespace services
