#include "promotion/platform/promot_orientation_manager.h"

#include "engine/core/core.h"
#include "promotion/net/promot_debug.h"
#include "promotion/platform/promot_platform.h"
#include "shell/util/singletons.h"

namespace PromotSystem {

COMPONENT(PromotOrientationManager, engine::Component, FIELDS(useOldDefaultSet),
          METHODS(SetToInitOrientationConfig));

using enum ScreenOrientation;

namespace {

bool IsLandscape(ScreenOrientation orientation) {
  return orientation == LandscapeLeft || orientation == LandscapeRight;
}

}  // namespace

engine::Ref<PromotOrientationManager> PromotOrientationManager::Instance() {
  return shell::TemplateSingleton<PromotOrientationManager>(GetTargetName());
}

void PromotOrientationManager::OnCreated() {
  oldInitOrientationConfig = ScreenOrientationConfig::InitOrientationConfig();
}

ScreenOrientation PromotOrientationManager::screenOrientation() {
  const engine::Screen& screen = engine::TheScreen();
  if (!PromotPlatform::IsDesktop()) return screen.Orientation();
  return screen.width > screen.height ? LandscapeRight : Portrait;
}

ScreenOrientation PromotOrientationManager::screenDirection() {
  return IsLandscape(screenOrientation()) ? LandscapeLeft : Portrait;
}

std::optional<ScreenOrientation> PromotOrientationManager::deviceOrientation() {
  if (PromotPlatform::IsDesktop()) return screenOrientation();
  switch (engine::TheScreen().deviceOrientation) {
    case engine::DeviceOrientation::Portrait: return Portrait;
    case engine::DeviceOrientation::PortraitUpsideDown: return PortraitUpsideDown;
    case engine::DeviceOrientation::LandscapeLeft: return LandscapeLeft;
    case engine::DeviceOrientation::LandscapeRight: return LandscapeRight;
    default: return std::nullopt;
  }
}

void PromotOrientationManager::SetOrientationConfig(const ScreenOrientationConfig& config) {
  if (useOldDefaultSet) {
    config.ApplyPermissions();
    engine::TheScreen().SetOrientation(config.orientation);
    return;
  }
  const std::string name = target.name;
  target = config;
  target.name = name;
  target.autorotateToPortraitUpsideDown &= allowPortraitUpsideDown;

  const ScreenOrientation current = screenOrientation();
  needCheckScreenRotation = target.orientation == AutoRotation;
  if (needCheckScreenRotation) tempOrientation = ChooseTempOrientation(current);
  preOrientation = current;
  SetScreenOrientationAndCheckUpsideDown(needCheckScreenRotation ? tempOrientation : target.orientation);
}

ScreenOrientation PromotOrientationManager::ChooseTempOrientation(ScreenOrientation current) const {
  if (target.CheckIsAvailableOrientation(current)) return current;
  if (const auto held = deviceOrientation(); held && target.Permits(*held)) return *held;
  if (target.CheckIsAvailableOrientation(preOrientation)) return preOrientation;
  return NearestPermitted(current);
}

// Turns the screen over if that is permitted, and otherwise on its side.
ScreenOrientation PromotOrientationManager::NearestPermitted(ScreenOrientation current) const {
  const auto prefer = [this](ScreenOrientation usual, ScreenOrientation other) {
    return !target.Permits(usual) && target.Permits(other) ? other : usual;
  };
  const auto permittedOr = [this](ScreenOrientation wanted, ScreenOrientation otherwise) {
    return target.Permits(wanted) ? wanted : otherwise;
  };
  const ScreenOrientation landscape = prefer(LandscapeRight, LandscapeLeft);
  const ScreenOrientation portrait = prefer(Portrait, PortraitUpsideDown);
  switch (current) {
    case Portrait: return permittedOr(PortraitUpsideDown, landscape);
    case PortraitUpsideDown: return permittedOr(Portrait, landscape);
    case LandscapeLeft: return permittedOr(LandscapeRight, portrait);
    case LandscapeRight: return permittedOr(LandscapeLeft, portrait);
    case AutoRotation: break;
  }
  PromotDebug::LogError(fmt::format(
      "this shouldn't happen. didn't find target orientation. keep oldOrientation {0} as tempOrientation",
      engine::EnumName(preOrientation)));
  return preOrientation;
}

void PromotOrientationManager::SetScreenOrientationAndCheckUpsideDown(ScreenOrientation orientation) {
  engine::TheScreen().SetOrientation(orientation);
  if (orientation == PortraitUpsideDown && screenOrientation() == Portrait) allowPortraitUpsideDown = false;
}

void PromotOrientationManager::OnFrame() {
  if (useOldDefaultSet || !needCheckScreenRotation) return;
  const std::optional<ScreenOrientation> held = deviceOrientation();
  if (!held || held == tempOrientation || !target.CheckIsAvailableOrientation(*held)) return;
  SetScreenOrientationAndCheckUpsideDown(*held);
  target.ApplyPermissions();
  engine::TheScreen().SetOrientation(target.orientation);
  needCheckScreenRotation = false;
}

std::string PromotOrientationManager::GetTargetConfigInfo() const {
  return oldInitOrientationConfig.ToString() + "\n" + target.ToString() +
         fmt::format("\npre:{0}, temp:{1}, needCheck:{2}, hasSetAuto:({3})", engine::EnumName(preOrientation),
                     engine::EnumName(tempOrientation), engine::ToText(needCheckScreenRotation), "False");
}

}  // namespace PromotSystem
