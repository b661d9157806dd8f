/*
 * Works out the orientation to report from what was asked for and the screen's size, and names
 * both orientation enums for reflection.
 */
#include "engine/platform/screen.h"

#include "engine/core/reflect.h"
#include "engine/core/run_state.h"

namespace engine {

ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);
ENUM(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp,
     FaceDown);

ScreenOrientation Screen::Orientation() const {
  if (asked_ != ScreenOrientation::AutoRotation) return asked_;
  // A square counts as landscape.
  return width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Screen& TheScreen() { return RunState<Screen>(); }

}  // namespace engine
