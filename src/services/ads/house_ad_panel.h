#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "services/ads/service_buttons.h"
#include "services/analytics/analytics_event.h"

namespace services {

/// Presents the maker's newest game, when its picture has been preloaded.
class InterstitalHouseAdPanel : public AnalyticsEvent {
 public:
  using Objects = std::vector<engine::Ref<engine::Object>>;

  engine::Ref<engine::Object> itemRoot;
  engine::Ref<engine::Image> newGamePanelImage;
  bool setNativeSize = true;
  std::shared_ptr<engine::Sprite> newGamePanelImageSprite;
  std::string newGamePanelGameLink;
  Objects newGameReadyItems, newGameNoReadyItems;
  std::function<void()> onCloseCallback;
  bool initHide = true;  ///< hide on the first frame, unless it has been toggled by then

  /// Shows the panel created last. With nothing preloaded, `showMoreGames` opens those in its place.
  static void Show(const std::string& keyword, std::function<void()> afterClose, bool showMoreGames,
                   bool showPublisherPage);
  static void ToggleOjectActive(const engine::Ref<engine::Object>& target, bool flag);
  static void ToggleOjectActive(const Objects& targets, bool flag);

  void TogglePanel(bool shown);
  void OnClickNewGame();
  void CloseNewGamesPanel();

 private:
  void OnCreated() override { engine::Remembered<InterstitalHouseAdPanel>() = this; }
  void OnFirstFrame() override;
  void Present(bool ready);
  void LogClick(const std::string& detail) const;
};

/// Opens the new-game panel.
class InterstitalHouseAdPanelButton : public ReleaseButton {
 public:
  std::string analyticsKeyWord;
  bool showMoreGamesWhileNoReady = true;
  bool showPublisherPage = false;

 private:
  void OnReleased() override;
};

/// Lets its object show only on some of the occasions on which it is created.
class OstrelItemShowCtrl : public engine::Component {
 public:
  float showChangce = 1;
  std::vector<int> showCount;  ///< occasions to skip before each showing; the last entry repeats
  std::string saveKey = "Ad";

 private:
  void OnCreated() override;
  bool TakeTurn() const;
};

namespace OstrelComponentEx {
/// Moves the component's object to that x in the world.
void SetPX(const engine::Ref<SDKComponent>& component, float x);
}  // namespace OstrelComponentEx

}  // namespace services
