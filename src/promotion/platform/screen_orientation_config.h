#pragma once

#include <string>

#include "engine/platform/screen.h"

namespace PromotSystem {

using engine::ScreenOrientation;

/// A fixed orientation of the screen, or automatic rotation among those that are permitted.
struct ScreenOrientationConfig {
  std::string name;
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  bool autorotateToLandscapeRight = false;
  bool autorotateToLandscapeLeft = false;
  bool autorotateToPortrait = false;
  bool autorotateToPortraitUpsideDown = false;

  /// The screen's present setting.
  static ScreenOrientationConfig GetOrientationConfig();
  /// The screen's setting when this was first called in the run.
  static const ScreenOrientationConfig& InitOrientationConfig();
  /// `Portrait`, or `LandscapeLeft` for either landscape.
  static ScreenOrientation ClampScreenDirectionType(ScreenOrientation orientation);

  /// More than one orientation is permitted.
  bool CheckIsAutoRotation() const;
  bool Permits(ScreenOrientation candidate) const;
  /// Whether the screen may stay in this orientation. Either landscape makes the left one available.
  bool CheckIsAvailableOrientation(ScreenOrientation candidate) const;
  void ApplyPermissions() const;
  std::string ToString() const;
};

}  // namespace PromotSystem
