#pragma once

#include <string>

#include "services/ads/sdk_manager.h"

namespace services {

/// Opens the exit dialog on the back key.
class CheckExitGame : public engine::Component {
 public:
  bool showAdaBeforeDialog = true;
  engine::Ref<engine::Object> exitGameTemplate;
  engine::Ref<engine::Object> exitGameInstance;

 private:
  void OnFrame() override;
  void OnAfterFrame() override { wasCovered_ = IsCoveredByPromotion(); }
  static bool IsCoveredByPromotion();
  bool MayOpen() const;
  void Open();

  bool wasCovered_ = false;  ///< so that the key which closes a promotion view does not also open the dialog
};

/// The exit dialog.
class ExitGame : public engine::Component {
 public:
  std::string menuAnalyticsName = "exit page";
  bool moreGamesPublisherPageFlag = false;
  MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

  static void QuitGame();

  void Yes();
  void No();
  void ShowMoreGame();
  void LogButtonClickEvent(const std::string& button) const;

 private:
  void OnFirstFrame() override;
};

}  // namespace services
