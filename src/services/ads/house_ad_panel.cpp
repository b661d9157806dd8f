/*
 * Shows a panel for a preloaded game picture and link, and separately limits how often an object
 * appears. Show fills the remembered panel and hands it to Present, which sets the picture, swaps
 * the ready and not-ready items and opens it. A click then opens the stored link, and closing runs
 * the stored callback. OstrelItemShowCtrl decides on creation, from a random roll and saved
 * counters, whether its object stays visible.
 */
#include "services/ads/house_ad_panel.h"

#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "services/log_time.h"

namespace services {

using engine::Prefs;
using engine::Ref;

COMPONENT(InterstitalHouseAdPanel, AnalyticsEvent,
          FIELDS(itemRoot, newGamePanelImage, setNativeSize, newGameReadyItems, newGameNoReadyItems,
                 initHide),
          METHODS(TogglePanel, OnClickNewGame, CloseNewGamesPanel));
COMPONENT(InterstitalHouseAdPanelButton, engine::Component,
          FIELDS(analyticsKeyWord, showMoreGamesWhileNoReady, showPublisherPage));
COMPONENT(OstrelItemShowCtrl, engine::Component, FIELDS(showChangce, showCount, saveKey));

void InterstitalHouseAdPanel::Show(const std::string& keyword, std::function<void()> afterClose,
                                   bool showMoreGames, bool showPublisherPage) {
  const Ref<InterstitalHouseAdPanel> panel = engine::Remembered<InterstitalHouseAdPanel>();
  if (!panel) return engine::LogError("Null InterstitalHouseAdPanel{}", GameTime());
  if (!keyword.empty()) panel->analyticsKeyWord = keyword;
  panel->onCloseCallback = std::move(afterClose);
  const bool ready =
      SDKManager::GetPreLoadInterstitialAdsInfo(panel->newGamePanelImageSprite, panel->newGamePanelGameLink);
  // Without a preloaded game and with showMoreGames false, the panel still opens, with its
  // not-ready items.
  if (ready || !showMoreGames) return panel->Present(ready);
  MoreGameButton::OpenMoreGames(showPublisherPage, MoreGameDialogType::SplashMoreGameList,
                                panel->analyticsKeyWord);
}

void InterstitalHouseAdPanel::Present(bool ready) {
  if (ready) {
    newGamePanelImage->sprite = newGamePanelImageSprite;
    if (setNativeSize) newGamePanelImage->SetNativeSize();
  }
  ToggleOjectActive(newGameReadyItems, ready);
  ToggleOjectActive(newGameNoReadyItems, !ready);
  TogglePanel(true);
  LogClick("ready:" + engine::ToText(ready) + "GameLink:");
}

void InterstitalHouseAdPanel::LogClick(const std::string& detail) const {
  if (sendAnalyticsEvnet)
    LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + detail + newGamePanelGameLink);
}

void InterstitalHouseAdPanel::ToggleOjectActive(const Ref<engine::Object>& target, bool flag) {
  MoreGameButton::ToggleActive(target, flag);
}

void InterstitalHouseAdPanel::ToggleOjectActive(const Objects& targets, bool flag) {
  InterstitialAdStateButton::ToggleActive(targets, flag);
}

void InterstitalHouseAdPanel::OnFirstFrame() {
  if (initHide) TogglePanel(false);
}

void InterstitalHouseAdPanel::TogglePanel(bool shown) {
  // Any toggle cancels the first-frame hiding, so a panel shown before its first frame stays open.
  initHide = false;
  ToggleOjectActive(itemRoot, shown);
}

void InterstitalHouseAdPanel::OnClickNewGame() {
  LogClick("_OnClickNewGame:");
  if (newGamePanelGameLink.empty()) {
    engine::LogInfo("New Game Panel Game Link : is empty . Should not have this event --> Time {}",
                    GameTime());
    return;
  }
  engine::LogInfo("New Game Panel Game Link :({}) --> Time {}", newGamePanelGameLink, GameTime());
  engine::TheDevice().OpenAddress(newGamePanelGameLink);
}

void InterstitalHouseAdPanel::CloseNewGamesPanel() {
  TogglePanel(false);
  // Runs a copy, since the callback may call Show and so replace onCloseCallback while it is still
  // running.
  if (const auto afterClose = onCloseCallback) afterClose();
}

void InterstitalHouseAdPanelButton::OnReleased() {
  InterstitalHouseAdPanel::Show(analyticsKeyWord, nullptr, showMoreGamesWhileNoReady, showPublisherPage);
}

void OstrelItemShowCtrl::OnCreated() {
  // A failed roll skips TakeTurn, so that occasion is not counted. The zero scale hides the object
  // without deactivating it.
  if (engine::Random().Value() > showChangce || !TakeTurn()) object->SetLocalScale(engine::Vec3(0));
}

// With showCount {2, 5} and both counters at zero, two occasions are skipped and the third shows,
// which resets times and moves index to 1. From then on five are skipped before each showing.
// Components with the same saveKey share these counters.
bool OstrelItemShowCtrl::TakeTurn() const {
  const std::string timesKey = saveKey + "Timse";
  const std::string indexKey = saveKey + "Index";
  const int times = Prefs().GetInt(timesKey);
  const int index = Prefs().GetInt(indexKey);
  // An empty list, or a saved index past the end of a shortened one, shows the object and leaves
  // the counters alone.
  if (index < 0 || index >= std::ssize(showCount)) return true;

  const bool due = times >= showCount[index];
  Prefs().SetInt(timesKey, due ? 0 : times + 1);
  if (due && index + 1 < std::ssize(showCount)) Prefs().SetInt(indexKey, index + 1);
  return due;
}

void OstrelComponentEx::SetPX(const Ref<SDKComponent>& component, float x) {
  const engine::Vec3 position = component->object->Position();
  component->object->SetPosition({x, position.y, position.z});
}

}  // namespace services
