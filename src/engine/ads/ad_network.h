#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

/// The `ads:` settings.
struct AdSettings {
  /// What the built-in network serves: rewarded videos alone, banners and interstitials too, or nothing.
  enum class Fill { rewarded, all, none };

  Fill fill = Fill::rewarded;
  std::string app_key;
};

enum class BannerPosition { TOP = 1, BOTTOM = 2 };
enum class BannerSize { Standard, ScreenWide };

/// Something that has happened to an ad.
struct AdEvent {
  // clang-format off
  enum class Kind {
    BannerLoaded, BannerLoadFailed, BannerClicked, BannerScreenPresented, BannerScreenDismissed, BannerLeftApp,
    InterstitialReady, InterstitialLoadFailed, InterstitialShown, InterstitialShowFailed, InterstitialClicked,
    InterstitialOpened, InterstitialClosed,
    VideoRewarded, VideoShowFailed, VideoClicked, VideoAvailabilityChanged, VideoOpened, VideoClosed,
    VideoStarted, VideoEnded,
  };
  // clang-format on

  Kind kind;
  int code = 0;  ///< of a failure
  std::string description{};
  int rewardAmount = 0;
  std::string rewardName{};
  bool available = false;
};

/// Hands the ad network's events to the scene, early in each frame. The one created last gets them.
class AdEventDispatcher : public Component {
 public:
  Event<AdEvent> onEvent;

 private:
  void OnCreated() override { Remembered<AdEventDispatcher>() = this; }
};

/// The ad network, reached by `TheAdNetwork()`. No call waits, and none raises an event inside itself.
/// A full-screen ad suspends the game and takes all input, without touching the time scale.
class AdNetwork {
 public:
  /// The built-in network, which serves plainly labelled stand-ins.
  static std::unique_ptr<AdNetwork> CreateDefault();
  virtual ~AdNetwork() = default;

  /// Only the listed units are served: "rewardedvideo", "interstitial", "banner".
  virtual void Start(const std::string& appKey, const std::vector<std::string>& units) = 0;
  /// Without this, a reward is not told to the game.
  virtual void ReportRewardsToApp(bool report) = 0;
  virtual void SetDebugOutput(bool on) = 0;
  virtual void SetPaused(bool paused) = 0;
  /// Empty when the network tracks nobody.
  virtual std::string AdvertiserId() const = 0;
  /// Logs how the network is set up.
  virtual void ValidateIntegration() const = 0;

  /// A failure is reported only after some seconds, so a caller may try again at once.
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  /// There is one banner at a time. Once loaded it shows by itself, unless it was hidden meanwhile.
  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  /// The network loads videos by itself.
  virtual bool IsVideoAvailable() const = 0;
  virtual void ShowVideo() = 0;

 protected:
  AdNetwork();
  void Post(AdEvent event) { queue_.push_back(std::move(event)); }

 private:
  /// The back end's work of one frame, before its events are delivered.
  virtual void Advance() {}
  void Deliver();

  std::vector<AdEvent> queue_;
};

inline AdNetwork& TheAdNetwork() { return RunState<AdNetwork>(); }

}  // namespace engine
