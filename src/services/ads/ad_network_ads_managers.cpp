/*
 * Runs interstitials, rewarded videos and a banner through one ad network from a single persistent
 * object. OnCreated starts the network and begins loading. From then on the network's events reach
 * one listener, which logs them and lets React load again or pay out a reward. For the banner,
 * three things are kept apart: whether one is loaded, whether it is wanted, and which objects lock
 * it. A lock therefore hides the banner without losing the wish to show it.
 */
#include "services/ads/ad_network_ads_managers.h"

#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/platform/device.h"
#include "services/log_time.h"
#include "shell/util/singletons.h"

namespace services {

using engine::AdEvent;
using engine::Ref;
using engine::TheAdNetwork;
using engine::ToText;

RECORD(BannerShowOptions, FIELDS(Position, Size));
COMPONENT(AdNetworkAdsManagers, engine::Component,
          FIELDS(cashEventsTemplate, appKey, autoRefetchWhileFetchFail, showDebugLog),
          METHODS(FetchAds, FetchIntrstitialAd, FetchBannerAd, validateIntegration));

namespace {

constexpr const char* kClassName = "AdNetworkAdsManagers";

}  // namespace

Ref<AdNetworkAdsManagers> AdNetworkAdsManagers::Instance() {
  return shell::TemplateSingleton<AdNetworkAdsManagers>(kClassName);
}

void AdNetworkAdsManagers::OnCreated() {
  // A second instance stops here, so the network is started and listened to once.
  if (!shell::ClaimPersistentSingleton(this)) return;
  StartNetwork();
  FetchAds();
}

void AdNetworkAdsManagers::StartNetwork() {
  const auto events = engine::Instantiate(cashEventsTemplate, {object})->Get<engine::AdEventDispatcher>();
  engine::AdNetwork& network = TheAdNetwork();
  network.ReportRewardsToApp(true);
  network.AdvertiserId();
  Append("Version " + engine::TheDevice().versionName);
  Append("Starting the ad network");
  // An appKey set on the component goes before the one in the settings.
  network.Start(appKey.empty() ? engine::RunState<engine::AdSettings>().app_key : appKey,
                {"rewardedvideo", "interstitial", "banner"});
  events->onEvent.Listen(this, [this](const AdEvent& event) {
    // Logged first, because React can start a load that logs lines of its own.
    Append(Describe(event));
    React(event);
  });
  if (showDebugLog) network.SetDebugOutput(true);
}

void AdNetworkAdsManagers::OnAppPause(bool paused) {
  Append("Paused: " + ToText(paused));
  TheAdNetwork().SetPaused(paused);
}

void AdNetworkAdsManagers::FetchAds() {
  FetchIntrstitialAd();
  FetchBannerAd();
}

void AdNetworkAdsManagers::validateIntegration() const {
  Append("validateIntegration");
  TheAdNetwork().ValidateIntegration();
}

void AdNetworkAdsManagers::Append(const std::string& text) const {
  if (!showDebugLog) return;
  const std::string line = fmt::format("{0}.{1} --> Time:{2}", kClassName, text, RealTime());
  engine::Log(engine::LogLevel::Info, line);
  if (additionLogInfo) additionLogInfo(line);
}

bool AdNetworkAdsManagers::IsInterstitialAdReady() {
  // Without an instance the answer is false and the network is not asked.
  return Instance() && TheAdNetwork().IsInterstitialReady();
}

void AdNetworkAdsManagers::FetchIntrstitialAd() {
  Append("Fetch IntrstitialAd");
  TheAdNetwork().LoadInterstitial();
}

void AdNetworkAdsManagers::ShowInterstitialAds() {
  Append("ShowInterstitialAds");
  // When no ad is ready this call just starts a load. The ad is not shown on its arrival, so the
  // caller has to ask again.
  IsInterstitialAdReady() ? TheAdNetwork().ShowInterstitial() : FetchIntrstitialAd();
}

bool AdNetworkAdsManagers::IsRewardAdReady() { return Instance() && TheAdNetwork().IsVideoAvailable(); }

void AdNetworkAdsManagers::ShowRewardAd(std::function<void()> completed) {
  // Replaces a callback that is still waiting, so a reward answers the latest request.
  rewardVideoCompleteCallBack = std::move(completed);
  Append("ShowRewardVideo : " + ToText(IsRewardAdReady()));
  if (IsRewardAdReady()) TheAdNetwork().ShowVideo();
}

void AdNetworkAdsManagers::CompleteRewardVideo() {
  Append("ShowRewardVideo : Complete  ");
  // The callback is taken out before it runs. It can then ask for another video and leave a new
  // callback, and a second reward event does not run the old one twice.
  if (const auto completed = std::exchange(rewardVideoCompleteCallBack, nullptr)) completed();
}

std::string AdNetworkAdsManagers::GetOptionsInfo(const BannerShowOptions& options) {
  return fmt::format("{0},{1}", engine::EnumName(options.Position), engine::EnumName(options.Size));
}

bool AdNetworkAdsManagers::IsBannerAdReady(const BannerShowOptions& options) const {
  // A banner is loaded for one position and size, so other options count as not ready and lead to
  // a reload.
  return bannerLoaded && options == preBannerShowOptions;
}

bool AdNetworkAdsManagers::IsWaitingBySpecialItem(const ObjectRef& holder) {
  // True when this holder alone keeps a wanted banner hidden. LiveHolders drops the dead entries
  // and the size is tested first, so front() has an element to return.
  return isBannerWantShowNow && LiveHolders().size() == 1 && lockBannerItems.front() == holder;
}

void AdNetworkAdsManagers::FetchBannerAd() {
  Append("Fetch FetchBannerAd");
  // The hide argument is worked out before the call, because LoadBanner goes through ShowBannerAd,
  // which sets isBannerWantShowNow. An unwanted banner is thus fetched and then hidden, with the
  // flag back at false.
  if (!IsBannerAdReady()) LoadBanner(preBannerShowOptions, /*hide=*/!isBannerWantShowNow);
}

void AdNetworkAdsManagers::LoadBanner(const BannerShowOptions& options, bool hide) {
  ShowBannerAd(options);
  if (hide) HideBannerAd();
}

void AdNetworkAdsManagers::ShowBannerAd(const BannerShowOptions& options) {
  isBannerWantShowNow = true;
  Append("Show Banner Ad:" + GetOptionsInfo(options));
  IsBannerAdReady(options) ? TheAdNetwork().DisplayBanner() : ReloadBanner(options);
  // The wish to show is kept under a lock too, and UnLockBanner acts on it when the last lock
  // goes.
  if (HasLockByItems()) TheAdNetwork().HideBanner();
}

void AdNetworkAdsManagers::ReloadBanner(const BannerShowOptions& options) {
  Append("DestroyBannerAd To Reload:Banner Loaded " + ToText(bannerLoaded) + " --> PreOption :" +
         GetOptionsInfo(preBannerShowOptions) + " --> now Option " + GetOptionsInfo(options));
  TheAdNetwork().DestroyBanner();
  // Remembered so that a later FetchBannerAd, such as after a failed load, asks for the same
  // banner.
  preBannerShowOptions = options;
  TheAdNetwork().LoadBanner(options.GetBannerSize(), options.Position);
}

void AdNetworkAdsManagers::HideBannerAd() {
  // Unlike DestroyBannerAd, this leaves bannerLoaded as it is, so the next show with the same
  // options needs no new load.
  isBannerWantShowNow = false;
  Append("HideBannerAd:");
  TheAdNetwork().HideBanner();
}

void AdNetworkAdsManagers::DestroyBannerAd() {
  Append("DestroyBannerAd:");
  isBannerWantShowNow = false;
  bannerLoaded = false;
  TheAdNetwork().DestroyBanner();
}

void AdNetworkAdsManagers::LockBanner(const ObjectRef& holder) {
  const Ref<AdNetworkAdsManagers> self = Instance();
  if (!self) return;
  std::vector<ObjectRef>& holders = self->LiveHolders();
  // A holder counts once however often it locks, so a single UnLockBanner frees it.
  if (engine::Holds(holders, holder)) return;
  TheAdNetwork().HideBanner();
  holders.push_back(holder);
}

void AdNetworkAdsManagers::UnLockBanner(const ObjectRef& holder) {
  const Ref<AdNetworkAdsManagers> self = engine::Remembered<AdNetworkAdsManagers>();
  // An object that holds no lock cannot bring the banner up by unlocking.
  if (!self || std::erase(self->lockBannerItems, holder) == 0) return;
  if (self->isBannerWantShowNow && !self->HasLockByItems()) self->ShowBannerAd();
}

std::vector<Ref<engine::Object>>& AdNetworkAdsManagers::LiveHolders() {
  std::erase_if(lockBannerItems, [](const ObjectRef& holder) { return !holder; });
  return lockBannerItems;
}

void AdNetworkAdsManagers::React(const AdEvent& event) {
  using enum AdEvent::Kind;
  switch (event.kind) {
    case BannerLoaded:
      bannerLoaded = true;
      // A load that was begun before the lock can finish under it.
      if (HasLockByItems()) TheAdNetwork().HideBanner();
      break;
    case BannerLoadFailed:
      // Cleared before the fetch, which does nothing while a banner counts as ready.
      bannerLoaded = false;
      if (autoRefetchWhileFetchFail) FetchBannerAd();
      break;
    case InterstitialLoadFailed:
      if (autoRefetchWhileFetchFail) FetchIntrstitialAd();
      break;
    case InterstitialShowFailed:
    // A closed or failed interstitial is replaced at once, whatever autoRefetchWhileFetchFail
    // says.
    case InterstitialClosed: FetchIntrstitialAd(); break;
    case VideoRewarded: CompleteRewardVideo(); break;
    default: break;
  }
}

std::string AdNetworkAdsManagers::Describe(const AdEvent& event) const {
  using enum AdEvent::Kind;
  const std::string failure = ToText(event.code) + ", description : " + event.description;
  // clang-format off
  switch (event.kind) {
    // These are the options of the last load that was asked for, not something the event brings.
    case BannerLoaded: return "BannerAdLoadedEvent:" + GetOptionsInfo(preBannerShowOptions);
    case BannerLoadFailed: return "BannerAdLoadFailedEvent, code: " + failure;
    case BannerClicked: return "BannerAdClickedEvent";
    case BannerScreenPresented: return "BannerAdScreenPresentedEvent";
    case BannerScreenDismissed: return "BannerAdScreenDismissedEvent";
    case BannerLeftApp: return "BannerAdLeftApplicationEvent";
    case InterstitialReady: return "InterstitialAdReadyEvent";
    case InterstitialLoadFailed: return "InterstitialAdLoadFailedEvent, code: " + failure;
    case InterstitialShown: return "InterstitialAdShowSucceededEvent";
    case InterstitialShowFailed: return "InterstitialAdShowFailEvent, code :  " + failure;
    case InterstitialClicked: return "InterstitialAdClickedEvent";
    case InterstitialOpened: return "InterstitialAdOpenedEvent";
    case InterstitialClosed: return "InterstitialAdClosedEvent";
    case VideoRewarded:
      return "RewardedVideoAdRewardedEvent, amount = " + ToText(event.rewardAmount) + " name = " + event.rewardName;
    case VideoShowFailed: return "RewardedVideoAdShowFailedEvent, code :  " + failure;
    case VideoClicked: return "RewardedVideoAdClickedEvent, name = " + event.rewardName;
    case VideoAvailabilityChanged: return "RewardedVideoAvailabilityChangedEvent, value = " + ToText(event.available);
    case VideoOpened: return "RewardedVideoAdOpenedEvent";
    case VideoClosed: return "RewardedVideoAdClosedEvent";
    case VideoStarted: return "RewardedVideoAdStartedEvent";
    case VideoEnded: return "RewardedVideoAdEndedEvent";
  }
  // clang-format on
  return "";
}

}  // namespace services
