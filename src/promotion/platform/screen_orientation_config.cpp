/*
 * Copies the screen's rotation permissions into a plain value, answers questions about it, and
 * writes the permissions back. The present orientation, needed when rotation is off, comes from
 * `PromotOrientationManager`. The setting found at the first request is kept for the whole run, so
 * that request has to come before anything changes the screen.
 */
#include "promotion/platform/screen_orientation_config.h"

#include "engine/core/core.h"
#include "promotion/platform/promot_orientation_manager.h"

namespace PromotSystem {

RECORD(ScreenOrientationConfig,
       FIELDS(name, orientation, autorotateToLandscapeRight, autorotateToLandscapeLeft, autorotateToPortrait,
              autorotateToPortraitUpsideDown));

using enum ScreenOrientation;

namespace {

struct StartUp {
  // Member initialisers run before this body, so the name is put on the finished snapshot and is
  // not overwritten by it.
  StartUp() { initOrientationConfig.name = "Init Orientation Config"; }
  ScreenOrientationConfig initOrientationConfig = ScreenOrientationConfig::GetOrientationConfig();
};

}  // namespace

ScreenOrientationConfig ScreenOrientationConfig::GetOrientationConfig() {
  const engine::Screen& screen = engine::TheScreen();
  ScreenOrientationConfig config{.autorotateToLandscapeRight = screen.mayRotateToLandscapeRight,
                                 .autorotateToLandscapeLeft = screen.mayRotateToLandscapeLeft,
                                 .autorotateToPortrait = screen.mayRotateToPortrait,
                                 .autorotateToPortraitUpsideDown = screen.mayRotateToPortraitUpsideDown};
  // With one permission or none the screen can't rotate, so the orientation it has now is recorded
  // as the fixed one. Otherwise the default, `AutoRotation`, stays.
  if (!config.CheckIsAutoRotation()) config.orientation = PromotOrientationManager::screenOrientation();
  return config;
}

const ScreenOrientationConfig& ScreenOrientationConfig::InitOrientationConfig() {
  return engine::RunState<StartUp>().initOrientationConfig;
}

ScreenOrientation ScreenOrientationConfig::ClampScreenDirectionType(ScreenOrientation orientation) {
  switch (orientation) {
    case PortraitUpsideDown: return Portrait;
    case LandscapeLeft:
    case LandscapeRight: return LandscapeLeft;
    default: return PromotOrientationManager::screenDirection();
  }
}

bool ScreenOrientationConfig::CheckIsAutoRotation() const {
  // Each permission counts as 1: both landscapes give 2 and mean automatic rotation, portrait
  // alone gives 1 and does not.
  return Permits(LandscapeRight) + Permits(LandscapeLeft) + Permits(Portrait) + Permits(PortraitUpsideDown) >
         1;
}

bool ScreenOrientationConfig::Permits(ScreenOrientation candidate) const {
  switch (candidate) {
    case LandscapeRight: return autorotateToLandscapeRight;
    case LandscapeLeft: return autorotateToLandscapeLeft;
    case Portrait: return autorotateToPortrait;
    case PortraitUpsideDown: return autorotateToPortraitUpsideDown;
    default: return false;
  }
}

bool ScreenOrientationConfig::CheckIsAvailableOrientation(ScreenOrientation candidate) const {
  const bool allowed = orientation == AutoRotation ? Permits(candidate) : orientation == candidate;
  // Callers may use `LandscapeLeft` to stand for either landscape, so a fixed `LandscapeRight`
  // also accepts it. The reverse does not hold: a fixed `LandscapeLeft` refuses `LandscapeRight`.
  // The inner call asks about the right one, so it goes no deeper.
  return allowed || (candidate == LandscapeLeft && CheckIsAvailableOrientation(LandscapeRight));
}

void ScreenOrientationConfig::ApplyPermissions() const {
  // Only the four permissions are written; `orientation` is left for the caller to apply.
  engine::Screen& screen = engine::TheScreen();
  screen.mayRotateToLandscapeRight = autorotateToLandscapeRight;
  screen.mayRotateToLandscapeLeft = autorotateToLandscapeLeft;
  screen.mayRotateToPortrait = autorotateToPortrait;
  screen.mayRotateToPortraitUpsideDown = autorotateToPortraitUpsideDown;
}

std::string ScreenOrientationConfig::ToString() const {
  // The name is the last argument but is printed first, and left comes before right, unlike in the
  // record.
  return fmt::format("{5} Config {0}:{1},{2},{3},{4}", engine::EnumName(orientation),
                     engine::ToText(autorotateToLandscapeLeft), engine::ToText(autorotateToLandscapeRight),
                     engine::ToText(autorotateToPortrait), engine::ToText(autorotateToPortraitUpsideDown),
                     name);
}

}  // namespace PromotSystem
