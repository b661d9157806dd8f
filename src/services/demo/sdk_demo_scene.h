#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "promotion/net/promot_enums.h"
#include "shell/ui/drop_down_item.h"

namespace services {

/// The controls of the scene that tries out all the services together.
class SDKDemoScene : public engine::Component {
 public:
  engine::Ref<engine::Object> dot;  ///< follows the pointer on game time, so that a freeze can be seen
  float speed = 30;
  std::string coverSceneName, gameScenName;
  engine::Ref<engine::InputField> levelInputField;  ///< a level's id, or an event's name
  engine::Ref<engine::InputField> levelIndexInputField;
  engine::Ref<engine::Text> timeScaleText;
  PromotSystem::InterstitialAdPosition adPosition = PromotSystem::InterstitialAdPosition::SplashScreen;
  engine::Ref<shell::DropDownItem> adPositionDownItem;

  void ShowAd();
  void ShowAdByPosition();
  void LevelIndexChange();
  void LoadCoverScene() { LoadLevel(coverSceneName); }
  void LoadGameScene() { LoadLevel(gameScenName); }
  void LoadLevel(const std::string& name);
  void Reload();
  void TriggerComplete();
  void ShowWinmenuButton();
  void ShowRateme();
  void ResetShowRateme();
  void SetTimeScaleFreeze();
  void SetTimeScaleNormal();
  void QuitGame();
  void TestAnalytics() { TestAnalytics(LevelText()); }
  void TestAnalytics(const std::string& eventName);
  void DeleteAllPlayerPrefs();
  void OnOfferWallReward(int total);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  std::string LevelText() const { return levelInputField ? levelInputField->text : ""; }

  engine::Vec3 targetPosition{0};
};

}  // namespace services
