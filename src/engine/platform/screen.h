#pragma once

#include "engine/core/math.h"

namespace engine {

enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation
};
enum class DeviceOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown
};

/// The size and orientation of what the game draws on, reached by `TheScreen()`. The window keeps it true.
class Screen {
 public:
  int width = 1280;  ///< pixels
  int height = 720;
  DeviceOrientation deviceOrientation = DeviceOrientation::Unknown;
  bool mayRotateToPortrait = false;
  bool mayRotateToPortraitUpsideDown = false;
  bool mayRotateToLandscapeLeft = true;
  bool mayRotateToLandscapeRight = true;

  Vec2 Size() const { return Vec2(width, height); }
  /// Never AutoRotation: under that it follows the screen's shape.
  ScreenOrientation Orientation() const;
  void SetOrientation(ScreenOrientation orientation) { asked_ = orientation; }

 private:
  ScreenOrientation asked_ = ScreenOrientation::AutoRotation;
};

Screen& TheScreen();

}  // namespace engine
