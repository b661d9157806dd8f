#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace app {

/// The game's entry: starts the services, and shows the logos while the next scene loads.
class SplashScreen : public engine::Component {
 public:
  /// One logo. Durations are seconds.
  struct SplashImage {
    std::shared_ptr<engine::Sprite> splashSprite;
    engine::Color initColor = engine::kClear, showColor = engine::kWhite, hideColor = engine::kClear;
    float showDuration = 0.5f, keepDuration = 0.5f;
    float hideDuration = 0.5f;  ///< the last logo is never hidden
    bool useScale = false;      ///< grow a little while shown
  };

  std::string menuAnalyticsName = "splashscreen";
  bool showPromotMoreGameList = true;  ///< never on the first launch
  bool showSplashLoadingAd = false;
  std::string preloadScene;  ///< added to this scene before the next one loads
  float additionPreloadSceneDelay = 1;
  std::string firstStartUpScene;  ///< entered in place of the title on the first launch
  std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
  engine::Ref<engine::Image> splashImage;  ///< each logo is a copy of it
  std::vector<SplashImage> splashAnims;

  bool hasStartUpBefore() const;
  void ShowLogo(tween::Callback done);
  void Load_Scene() { Run(LoadNextScene()); }
  /// Enters the next scene, with an interstitial if one is wanted.
  void CheckShowAd(bool ignoreMoreGameList);
  /// Lets the content end the wait for the logos.
  void ChangeScene() { hasFinishLogo = true; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  engine::Ref<engine::Image> NewLogo(const SplashImage& logo) const;
  engine::Routine LoadNextScene();
  engine::Routine Preload();
  std::string ChooseNextScene();
  void ShowMoreGames();

  std::shared_ptr<engine::SceneLoad> async;
  bool hasFinishLogo = false;
};

}  // namespace app
