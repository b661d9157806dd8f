#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "promotion/platform/screen_orientation_config.h"

namespace PromotSystem {

/// Applies orientation settings. Automatic rotation starts on a fixed orientation, and is let go only once
/// the player turns the device to another that is permitted.
class PromotOrientationManager : public engine::Component {
 public:
  bool useOldDefaultSet = false;                     ///< hand settings straight to the screen
  ScreenOrientationConfig oldInitOrientationConfig;  ///< the game's own setting

  /// Made on first use; empty once it has been destroyed.
  static engine::Ref<PromotOrientationManager> Instance();
  static std::string GetTargetName() { return "PromotOrientationManager"; }

  // On a desktop these follow the window's shape.
  static ScreenOrientation screenOrientation();
  /// `Portrait`, or `LandscapeLeft` for either landscape.
  static ScreenOrientation screenDirection();
  /// How the device is held; nothing while it lies flat.
  static std::optional<ScreenOrientation> deviceOrientation();
  static ScreenOrientation deviceDirection() { return deviceOrientation().value_or(screenOrientation()); }

  void SetOrientationConfig(const ScreenOrientationConfig& config);
  void SetToInitOrientationConfig() { SetOrientationConfig(oldInitOrientationConfig); }
  std::string GetTargetConfigInfo() const;

 private:
  void OnCreated() override;
  void OnFrame() override;
  ScreenOrientation ChooseTempOrientation(ScreenOrientation current) const;
  ScreenOrientation NearestPermitted(ScreenOrientation current) const;
  void SetScreenOrientationAndCheckUpsideDown(ScreenOrientation orientation);

  ScreenOrientationConfig target{.name = "TargetOrientation"};
  ScreenOrientation preOrientation = ScreenOrientation::AutoRotation;   ///< before the latest setting
  ScreenOrientation tempOrientation = ScreenOrientation::AutoRotation;  ///< held until the device turns
  bool needCheckScreenRotation = false;
  bool allowPortraitUpsideDown = true;  ///< until the device refuses it
};

}  // namespace PromotSystem
