#pragma once

#include <cstdint>
#include <functional>

#include "promotion/net/game_info.h"
#include "promotion/views/view_parts.h"

namespace engine {
class Text;
}

namespace shell {
class TimeFreezer;
}

namespace PromotSystem {

class PromotCanvasOrientation;

/// Tells the splash's request which interstitials are ready. The ads facade provides it for the run.
struct InterstitialReadiness {
  struct Answers {
    bool houseAd = false, fullScreenHouseAd = false, networkAd = false;
  };
  std::function<Answers()> ask = [] { return Answers(); };
};

/// The full-screen list of the maker's other games. It shows on request, and calls back when it has closed.
class PromotMoreGamesList : public engine::Component {
 public:
  using Callback = std::function<void()>;

  /// So many promoted games must have downloaded these media.
  struct ResourceReadyConfig {
    int gameCount = 0;
    ResourceTypes resourceTypes;
  };

  std::vector<engine::Ref<engine::Text>> gameTitles;
  bool allowEscapeToClose = false;
  bool destroyToClose = true;
  engine::Ref<shell::TimeFreezer> timeFreezer;
  float hideItemDelay = 0.5f;  ///< unscaled seconds
  ObjectRef rootItem;
  engine::Ref<PromotCanvasOrientation> canvasOrientation;
  int forceWaitSplashAdDelay = 1;  ///< game seconds that the splash gives an interstitial to get ready
  float defaultMaxTimeout = 10;    ///< real seconds
  bool requireResourceReady = false;
  std::vector<ResourceReadyConfig> landscapeResourceReadyConfig, portraitResourceReadyConfig;

  /// Made on first use, and again after it has been destroyed.
  static engine::Ref<PromotMoreGamesList> Instance();

  bool readyToShow();
  bool InShowingPromotMoregameList() const { return rootItem && rootItem->IsActive(); }

  /// Starts the time in which a request may wait for the list to get ready.
  void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
  void InitWithCheckTimeout(float maxTimeoutDuratio);
  /// One of the callbacks runs, `showSuccessCallback` if the list was shown, unless a later request takes
  /// their place.
  void ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut,
                    bool checkAllowMoregameInterstitial, bool checkSpalshAd);
  void ShowAndCheckAfterTimeout(Callback showSuccessCallback, Callback showFailCallback,
                                bool checkAllowMoregameInterstitial, bool checkSpalshAd);
  void ShowAndCheckRightNow(Callback showSuccessCallback, Callback showFailCallback,
                            bool checkAllowMoregameInterstitial);
  void CloseGameList();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void InitItems();
  void CheckGameListReadyToShow();
  bool CheckGameResouceReadyCondition() const;
  bool IsEscaped() const;
  void ServeRequest();
  bool WaitsForSplashAd();
  bool IsRefused() const;
  void DisplayGameList();
  engine::Routine HideItemsLater();
  void HideItems();
  void LogClose(bool success, const Callback& callback) const;
  std::string DescribeWaits() const;

  bool _readyToShow = false;
  Callback _showSuccessCallback, _showFailCallback;
  bool needCheckAllowMoreGameInsterstitial = false;
  bool needCheckAllowSplashAd = false;
  bool waitForOtherAction = true;  ///< no request is pending
  float forceWaitSplashAdDuration = 0;
  bool inCheckShowTimeoutCondition = true;
  float currentMaxTimeout = 0;
  double startCheckTime = 0, currentCheckTime = 0;
  std::int64_t shownInFrame_ = -1;
};

}  // namespace PromotSystem
