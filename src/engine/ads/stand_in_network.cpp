/*
 * Plays the part of an ad network inside the program. Video, interstitial and banner each have a
 * slot that is requested, answered after a delay on the real clock, and shown from a template.
 * Show calls for full-screen ads only note a wish; Advance opens them and answers requests once a
 * frame, and results leave as queued events through Post. Both full-screen kinds share screen_, so
 * only one can be open at a time. Until Start has run, no slot is served.
 */
#include <optional>

#include "engine/ads/stand_in_views.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/core/lists.h"

namespace engine {
namespace {

using enum AdEvent::Kind;

constexpr double kSecondsToLoad = 0.75;
constexpr double kSecondsToFail = 10;
constexpr int kNoFill = 1, kNotLoaded = 2, kScreenTaken = 3;
constexpr const char* kRewardName = "Reward";

/// One kind of ad on its way from being asked for to being loaded.
struct Slot {
  bool served = false;
  bool loaded = false;
  bool wanted = false;  ///< to be on the screen
  // The real time at which the pending request is answered; empty when none is pending.
  std::optional<double> answerAt;

  // Does nothing while an ad is loaded or an answer is pending, so repeated calls do not restart
  // the clock. Asked at 100 s, a served slot answers at 100.75 s and an unserved one at 110 s.
  void Request() {
    if (!loaded && !answerAt) answerAt = Time().real + (served ? kSecondsToLoad : kSecondsToFail);
  }
  /// True once for each request, when its time has come.
  bool Answer() {
    if (!answerAt || Time().real < *answerAt) return false;
    answerAt.reset();
    // The outcome is settled now, not at the request, so a Start in between counts. Failure
    // returns true as well, and callers look at `loaded` to tell the two apart.
    loaded = served;
    return true;
  }
};

/// Serves the templates of "Ads/" as the `ads.fill` setting allows. Nothing leaves the machine.
class StandInNetwork final : public AdNetwork {
 public:
  void Start(const std::string& /*appKey*/, const std::vector<std::string>& units) override {
    const AdSettings::Fill fill = RunState<AdSettings>().fill;
    const auto listed = [&](const char* unit) { return Holds(units, unit); };
    video_.served = listed("rewardedvideo") && fill != AdSettings::Fill::none;
    interstitial_.served = listed("interstitial") && fill == AdSettings::Fill::all;
    banner_.served = listed("banner") && fill == AdSettings::Fill::all;
    // Videos are requested here and again after each one ends. An unserved video still gets its
    // answer, an availability event saying false.
    video_.Request();
  }
  void ReportRewardsToApp(bool report) override { reportsRewards_ = report; }
  void SetDebugOutput(bool on) override { debugOutput_ = on; }
  void SetPaused(bool paused) override {
    if (screen_) screen_->paused = paused;
  }
  std::string AdvertiserId() const override { return ""; }
  void ValidateIntegration() const override {
    LogInfo("The stand-in ad network serves videos: {}, interstitials: {}, banners: {}", video_.served,
            interstitial_.served, banner_.served);
  }

  void LoadInterstitial() override { interstitial_.Request(); }
  // Between ShowInterstitial and the next Advance the ad is already spoken for, so it no longer
  // counts as ready.
  bool IsInterstitialReady() const override { return interstitial_.loaded && !interstitial_.wanted; }
  void ShowInterstitial() override { interstitial_.wanted = true; }

  void LoadBanner(BannerSize size, BannerPosition position) override {
    // Request ignores a slot that is loaded or pending, so the slot has to be cleared first. The
    // old banner therefore disappears before the new one has loaded.
    DestroyBanner();
    bannerSize_ = size;
    bannerPosition_ = position;
    banner_.wanted = true;
    banner_.Request();
  }
  void DisplayBanner() override { WantBanner(true); }
  void HideBanner() override { WantBanner(false); }
  void DestroyBanner() override {
    if (bannerView_) std::exchange(bannerView_, {})->object->Destroy();
    banner_.loaded = false;
    banner_.answerAt.reset();
  }

  bool IsVideoAvailable() const override { return video_.loaded; }
  void ShowVideo() override { video_.wanted = true; }

 private:
  // Openings come before answers, so an ad that loads in this frame opens in the next one at the
  // earliest. The video goes first: if both are wanted and the video opens, the interstitial fails
  // because the screen is taken.
  void Advance() override {
    if (TakeTurn(video_, VideoShowFailed)) OpenVideo();
    if (TakeTurn(interstitial_, InterstitialShowFailed)) OpenInterstitial();
    if (video_.Answer()) Post({.kind = VideoAvailabilityChanged, .available = video_.loaded});
    if (interstitial_.Answer()) ReportLoad(interstitial_, InterstitialReady, InterstitialLoadFailed);
    if (banner_.Answer()) {
      if (banner_.loaded) OpenBanner();
      ReportLoad(banner_, BannerLoaded, BannerLoadFailed);
    }
  }

  void ReportLoad(const Slot& slot, AdEvent::Kind success, AdEvent::Kind failure) {
    Post(slot.loaded ? AdEvent{success} : AdEvent{failure, kNoFill, "No ad to show"});
  }

  /// Uses up a full-screen ad that is wanted, and says whether it may open.
  bool TakeTurn(Slot& slot, AdEvent::Kind failure) {
    // The wish is cleared whatever the outcome, so a show that failed is not tried again by
    // itself.
    if (!std::exchange(slot.wanted, false)) return false;
    // The ad is used up only when it opens. If another one holds the screen, it stays loaded for a
    // later call.
    if (slot.loaded && !screen_) return std::exchange(slot.loaded, false);
    Post(screen_ ? AdEvent{failure, kScreenTaken, "Another ad is showing"}
                 : AdEvent{failure, kNotLoaded, "No ad is loaded"});
    return false;
  }

  template <class View>
  Ref<View> Open(const char* path, AdEvent::Kind click) {
    if (debugOutput_) LogInfo("The stand-in ad network opens {}", path);
    const Ref<View> view = Spawn(path)->Get<View>();
    // The callback holds a plain pointer to the network, which therefore has to outlive its views.
    view->onClicked = [this, click] { Post({.kind = click, .rewardName = kRewardName}); };
    return view;
  }

  void OpenVideo() {
    screen_ = Open<StandInScreen>("Ads/StandInVideo", VideoClicked);
    screen_->onClosed = [this](bool watchedToTheEnd) { EndVideo(watchedToTheEnd); };
    // `available` defaults to false, so the middle event tells the game that the loaded video has
    // been used up.
    for (const AdEvent::Kind kind : {VideoOpened, VideoAvailabilityChanged, VideoStarted}) Post({kind});
  }

  // The reward is posted before VideoClosed, so a handler of the close already knows whether one
  // was earned. It takes both a full viewing and ReportRewardsToApp(true).
  void EndVideo(bool watchedToTheEnd) {
    Post({VideoEnded});
    if (watchedToTheEnd && reportsRewards_)
      Post({.kind = VideoRewarded, .rewardAmount = 1, .rewardName = kRewardName});
    Post({VideoClosed});
    video_.Request();
  }

  void OpenInterstitial() {
    screen_ = Open<StandInScreen>("Ads/StandInInterstitial", InterstitialClicked);
    // Unlike a video, an interstitial is not requested again here; the next one needs a call to
    // LoadInterstitial.
    screen_->onClosed = [this](bool) { Post({InterstitialClosed}); };
    Post({InterstitialOpened});
    Post({InterstitialShown});
  }

  void OpenBanner() {
    bannerView_ = Open<StandInBanner>("Ads/StandInBanner", BannerClicked);
    bannerView_->Place(bannerSize_, bannerPosition_);
    // HideBanner may have been called while the banner was loading. Applying the kept wish leaves
    // the new view inactive in that case.
    WantBanner(banner_.wanted);
  }

  void WantBanner(bool wanted) {
    banner_.wanted = wanted;
    if (bannerView_) bannerView_->object->SetActive(wanted);
  }

  Slot video_, interstitial_, banner_;
  // Nothing here resets this after an ad closes. TakeTurn relies on the reference testing empty
  // once its view is destroyed.
  Ref<StandInScreen> screen_;
  Ref<StandInBanner> bannerView_;
  BannerSize bannerSize_ = BannerSize::Standard;
  BannerPosition bannerPosition_ = BannerPosition::TOP;
  bool reportsRewards_ = false;
  bool debugOutput_ = false;
};

}  // namespace

std::unique_ptr<AdNetwork> AdNetwork::CreateDefault() { return std::make_unique<StandInNetwork>(); }

}  // namespace engine
