/*
 * Shows the list of promoted games on request and answers each request through a success or a fail
 * callback. InitWithCheckTimeout may start the clock ahead of time; ShowAndCheck then stores the
 * request, and OnFrame polls readiness until the list is ready or time runs out. ServeRequest
 * displays the list or closes it as failed. CloseGameList is the common end: it picks the
 * callback, clears the request and hides the items. waitForOtherAction keeps OnFrame from serving
 * while no request is open.
 */
#include "promotion/views/promot_more_games_list.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"
#include "promotion/platform/promot_canvas_orientation.h"
#include "promotion/platform/promot_orientation_manager.h"
#include "promotion/views/promot_item.h"
#include "shell/time/time_manager.h"

namespace PromotSystem {

RECORD(PromotMoreGamesList::ResourceReadyConfig, FIELDS(gameCount, resourceTypes));
COMPONENT(PromotMoreGamesList, engine::Component,
          FIELDS(gameTitles, allowEscapeToClose, destroyToClose, timeFreezer, hideItemDelay, rootItem,
                 canvasOrientation, forceWaitSplashAdDelay, defaultMaxTimeout, requireResourceReady,
                 landscapeResourceReadyConfig, portraitResourceReadyConfig),
          METHODS(CloseGameList));

using engine::ToText;

namespace {

/// What one list hands on to the next.
struct Readiness {
  bool cachePreReadyToShow = false;  ///< once the media have been there, they are not checked again
  float minWaitForInit = 2;          ///< unscaled seconds
};

/// Advances the wait that follows the start of the run; true while it lasts.
bool CheckWaitTime() {
  float& left = engine::RunState<Readiness>().minWaitForInit;
  if (left < 0) return false;
  left -= engine::Time().unscaledStep;
  return true;
}

PromotSystemManagers& Manager() { return *PromotSystemManagers::Instance(); }

const char* Describe(const PromotMoreGamesList::Callback& callback) { return callback ? "given" : "null"; }

}  // namespace

engine::Ref<PromotMoreGamesList> PromotMoreGamesList::Instance() {
  auto& instance = engine::Remembered<PromotMoreGamesList>();
  // InitItems runs only for a newly made view. Creation is asked not to activate it, since showing
  // is left to the request.
  if (!instance && PromotItem::CheckAndCreate(instance, false)) instance->InitItems();
  return instance;
}

void PromotMoreGamesList::InitItems() {
  SetActive(rootItem, false);
  if (canvasOrientation) canvasOrientation->setDeviceOrientation = true;
}

void PromotMoreGamesList::OnFirstFrame() {
  for (const auto& title : gameTitles) SetText(title, engine::TheDevice().productName);
}

bool PromotMoreGamesList::readyToShow() {
  // Losing the game list withdraws readiness. Otherwise a true value is kept without a new check,
  // and a false one is checked again only after the initial wait.
  if (!Manager().games.hasLoadPromotGameList()) return _readyToShow = false;
  if (!_readyToShow && !CheckWaitTime()) CheckGameListReadyToShow();
  return _readyToShow;
}

void PromotMoreGamesList::CheckGameListReadyToShow() {
  bool& wasReady = engine::RunState<Readiness>().cachePreReadyToShow;
  // Both values are written together, so a missing game list also clears the remembered readiness.
  // While that is set, the media check is skipped.
  _readyToShow = wasReady =
      Manager().games.hasLoadPromotGameList() && (wasReady || CheckGameResouceReadyCondition());
}

// Each entry for the current screen direction must be met; an empty set of entries passes. An
// entry with no positive count or no types asks for nothing.
bool PromotMoreGamesList::CheckGameResouceReadyCondition() const {
  if (!requireResourceReady) return true;
  PromotedGames& games = Manager().games;
  const auto isMet = [&](const ResourceReadyConfig& config) {
    return config.gameCount <= 0 || config.resourceTypes.empty() ||
           games.IsPromotResourceReady(std::min(config.gameCount, games.promotGamesCount()),
                                       config.resourceTypes);
  };
  const bool upright = PromotOrientationManager::screenDirection() == ScreenOrientation::Portrait;
  return std::ranges::all_of(upright ? portraitResourceReadyConfig : landscapeResourceReadyConfig, isMet);
}

void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
  PromotDebug::Log("InitWithCheckTimeout,  maxTimeoutDuratio " + ToText(maxTimeoutDuratio));
  // Without a configured server there is nothing to wait for, so the timeout becomes zero and the
  // object stays inactive.
  currentMaxTimeout = ServerConnector::IsConfigured() ? maxTimeoutDuratio : 0;
  inCheckShowTimeoutCondition = currentMaxTimeout > 0;
  startCheckTime = engine::Time().real;
  CheckGameListReadyToShow();
  // The clock may run out before anyone has asked for the list. This flag stops OnFrame from
  // closing or displaying it until ShowAndCheck clears it.
  waitForOtherAction = true;
  SetActive(rootItem, false);
  object->SetActive(inCheckShowTimeoutCondition);
}

void PromotMoreGamesList::ShowAndCheckAfterTimeout(Callback showSuccessCallback, Callback showFailCallback,
                                                   bool checkAllowMoregameInterstitial, bool checkSpalshAd) {
  // A timeout still running from InitWithCheckTimeout is respected, so the answer may come on a
  // later frame.
  ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), false,
               checkAllowMoregameInterstitial, checkSpalshAd);
}

void PromotMoreGamesList::ShowAndCheckRightNow(Callback showSuccessCallback, Callback showFailCallback,
                                               bool checkAllowMoregameInterstitial) {
  // Forcing the timeout means a list that is not ready fails within this call. The splash ad check
  // is left out as well.
  ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), true,
               checkAllowMoregameInterstitial, false);
}

void PromotMoreGamesList::ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback,
                                       bool forceTimeOut, bool checkAllowMoregameInterstitial,
                                       bool checkSpalshAd) {
  PromotDebug::LogToDoTestInfo(fmt::format(
      "ShowAndCheck,  forceTimeOut:({0}), checkAllowMoregameInterstitial:({1}). successCallback:{2}. "
      "showFailCallback:({3})",
      ToText(forceTimeOut), ToText(checkAllowMoregameInterstitial), Describe(showSuccessCallback),
      Describe(showFailCallback)));
  StopRoutines();  // the last request's hiding must not take this one with it
  _showSuccessCallback = std::move(showSuccessCallback);
  _showFailCallback = std::move(showFailCallback);
  // These two choices belong to the request. IsRefused reads them both when displaying and when
  // closing, so they must be set before either can happen.
  needCheckAllowSplashAd = checkSpalshAd;
  needCheckAllowMoreGameInsterstitial = checkAllowMoregameInterstitial;
  const bool ready = readyToShow();
  waitForOtherAction = false;
  if (ready || forceTimeOut) inCheckShowTimeoutCondition = false;
  if (ready) {
    // An active object leaves the display to ServeRequest, which also applies the splash ad wait.
    // An inactive one is displayed here without that wait.
    if (!object->IsActive()) DisplayGameList();
    return;
  }
  SetActive(rootItem, false);
  // The object stays active with its items hidden while time remains, so that OnFrame can go on
  // checking. With no time left the request fails at once.
  object->SetActive(inCheckShowTimeoutCondition);
  if (!inCheckShowTimeoutCondition) CloseGameList();
}

void PromotMoreGamesList::OnFrame() {
  CheckWaitTime();
  if (!_readyToShow) CheckGameListReadyToShow();
  if (inCheckShowTimeoutCondition) {
    currentCheckTime = engine::Time().real;
    // Waiting ends on readiness or after the limit, whichever comes first: started at 10 with a
    // limit of 5, it still waits at 15 and stops on the first frame past that.
    inCheckShowTimeoutCondition = !_readyToShow && currentCheckTime <= startCheckTime + currentMaxTimeout;
  }
  if (!inCheckShowTimeoutCondition && !waitForOtherAction) ServeRequest();
  if (allowEscapeToClose && IsEscaped()) CloseGameList();
}

// The back key can also be what brings the list up, as the exit dialog's interstitial.
bool PromotMoreGamesList::IsEscaped() const {
  // The frame in which DisplayGameList ran is left out, so one key press cannot both open and
  // close the list.
  return InShowingPromotMoregameList() && shownInFrame_ != engine::Time().frame &&
         engine::Input().WentDown(engine::Key::Escape);
}

void PromotMoreGamesList::ServeRequest() {
  // The wait is over at this point, so a list that is still not ready is closed as a failure.
  if (!_readyToShow) return CloseGameList();
  if (!InShowingPromotMoregameList() && !WaitsForSplashAd()) DisplayGameList();
}

bool PromotMoreGamesList::WaitsForSplashAd() {
  if (!needCheckAllowSplashAd) return false;
  const auto delay = static_cast<float>(forceWaitSplashAdDelay);
  const auto [houseAd, fullScreenHouseAd, networkAd] = engine::RunState<InterstitialReadiness>().ask();
  if (houseAd || fullScreenHouseAd || networkAd) {
    // Any ready ad ends the wait at once, by pushing the sum past the limit: with a delay of 3 it
    // adds 6, and 6 < 3 is false.
    forceWaitSplashAdDuration += 2 * delay;
    PromotDebug::LogToDoTestInfo(
        "check load SplashAd state." + DescribeWaits() +
        fmt::format("\n     _readyToShow:({0}), IsInterstitialHouseAdReady:({1}), "
                    "IsFullScreenInterstitialHouseAdReady:({2}), IsInterstitialAdReady:({3})",
                    ToText(_readyToShow), ToText(houseAd), ToText(fullScreenHouseAd), ToText(networkAd)));
  } else {
    // Without an ad the sum grows by game time, so the list appears after the delay even if none
    // ever becomes ready.
    forceWaitSplashAdDuration += engine::Time().step;
  }
  return forceWaitSplashAdDuration < delay;
}

// Each server flag counts only if the request asked for that check; a request without checks is
// not refused.
bool PromotMoreGamesList::IsRefused() const {
  const ServerFlags& flags = Manager().flags;
  return (needCheckAllowMoreGameInsterstitial && !flags.enableMoreGameInsterstitial()) ||
         (needCheckAllowSplashAd && !flags.CheckAllowInterstitialAd(InterstitialAdPosition::SplashScreen));
}

void PromotMoreGamesList::DisplayGameList() {
  // A refusal takes the closing path, where IsRefused holds again and selects the fail callback.
  if (IsRefused()) return CloseGameList();
  _readyToShow = true;
  shownInFrame_ = engine::Time().frame;
  SetActive(rootItem, true);
  object->SetActive(true);
}

void PromotMoreGamesList::CloseGameList() {
  // Success needs readiness and no refusal. It is worked out before the request's flags are
  // cleared below, because IsRefused depends on them; LogClose also has to come first to print
  // them.
  const bool success = _readyToShow && !IsRefused();
  const Callback callback = success ? _showSuccessCallback : _showFailCallback;
  LogClose(success, callback);
  // Both callbacks are dropped before the chosen one is called, so a close from inside it finds
  // none and cannot answer the request twice.
  _showSuccessCallback = _showFailCallback = nullptr;
  inCheckShowTimeoutCondition = needCheckAllowMoreGameInsterstitial = needCheckAllowSplashAd = false;
  if (callback) {
    PromotDebug::Guard(
        fmt::format(" Close Game List{} Callback Exception : ", success ? " Success" : " Fail "), callback);
  }
  // During a delayed hide the object is still active; without this flag OnFrame would go on
  // serving the finished request.
  waitForOtherAction = true;
  if (timeFreezer) timeFreezer->UnFreezeTime();
  // Only a ready list on an active object lingers; in other cases the items are hidden
  // immediately.
  if (_readyToShow && hideItemDelay > 0 && object->IsActive()) {
    Run(HideItemsLater());
  } else {
    HideItems();
  }
}

// A routine, because the scene change that a callback starts kills every delayed call of the tweens.
engine::Routine PromotMoreGamesList::HideItemsLater() {
  co_await engine::UnscaledSeconds(hideItemDelay);
  HideItems();
}

void PromotMoreGamesList::HideItems() {
  // The delay is used up by the first ready list that is hidden, so later closings of this list
  // take effect at once.
  if (_readyToShow) hideItemDelay = 0;
  SetActive(rootItem, false);
  // A list that was never ready is deactivated instead of destroyed, even with destroyToClose set,
  // and so remains for another request.
  if (destroyToClose && _readyToShow) return object->Destroy();
  object->SetActive(false);
}

void PromotMoreGamesList::LogClose(bool success, const Callback& callback) const {
  // The flag is read whether or not the request asked for the check, so the log can tell a refusal
  // from a flag that played no part.
  const bool enabled = Manager().flags.enableMoreGameInsterstitial();
  PromotDebug::Log("CloseGameList." + DescribeWaits());
  PromotDebug::Log(fmt::format("CloseGameList, successFlag ({0}), closeCallback Action:({1})",
                               ToText(success), Describe(callback)) +
                   fmt::format("\n    disableMoreGameInstertitial:({0})",
                               ToText(needCheckAllowMoreGameInsterstitial && !enabled)) +
                   fmt::format("\n    needCheckAllowMoreGameInsterstitial:({0})",
                               ToText(needCheckAllowMoreGameInsterstitial)) +
                   fmt::format("\n    enableMoreGameInsterstitial:({0})", ToText(enabled)) +
                   fmt::format("\n    needCheckAllowSplashAd:({0})", ToText(needCheckAllowSplashAd)));
}

std::string PromotMoreGamesList::DescribeWaits() const {
  return fmt::format(
             "    _readyToShow:({0}), startCheckTime:({1}), currentMaxTimeout:({2}), currentCheckTime:({3})",
             ToText(_readyToShow), startCheckTime, currentMaxTimeout, currentCheckTime) +
         fmt::format(
             "\n     _readyToShow:({0}), forceWaitSplashAdDuration:({1}), forceWaitSplashAdDelay:({2}), "
             "needCheckAllowSplashAd:({3})",
             ToText(_readyToShow), forceWaitSplashAdDuration, forceWaitSplashAdDelay,
             ToText(needCheckAllowSplashAd));
}

}  // namespace PromotSystem
