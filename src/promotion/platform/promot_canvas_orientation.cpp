#include "promotion/platform/promot_canvas_orientation.h"

#include <algorithm>

#include "engine/core/core.h"
#include "engine/ui/canvas.h"
#include "promotion/net/promot_debug.h"
#include "promotion/platform/promot_orientation_manager.h"

namespace PromotSystem {

COMPONENT(PromotCanvasOrientation, engine::Component,
          FIELDS(showDebugLog, _canvasOrientationChangeEvent, portraitStateItems, landscapeStateItems,
                 detectCanvasOrientation, detectCanvasOrientationDelay, setDeviceOrientation,
                 targetScreenOrientation),
          METHODS(CheckCanvasOrientation, TriggerOrientationChangeEvent,
                  ChangeDeviceToTargetScreenOrientation, ChangeDeviceBackToScreenOrientation));

using enum ScreenOrientation;

engine::Ref<engine::CanvasScaler> PromotCanvasOrientation::rootCanvasScaler() {
  if (!_rootCanvasScaler) _rootCanvasScaler = object->GetInParents<engine::CanvasScaler>();
  return _rootCanvasScaler;
}

ScreenOrientation PromotCanvasOrientation::canvasDirection() {
  if (!rootCanvasScaler()) return PromotOrientationManager::screenDirection();
  const engine::Vec2 size = rootCanvasScaler()->referenceResolution;
  return size.x < size.y ? Portrait : LandscapeLeft;
}

void PromotCanvasOrientation::OnEnabled() {
  CheckCanvasOrientation();
  inChangeCanvasOrientation = false;
  detectCanvasOrientationLeft = detectCanvasOrientationDelay;
  Trace("PromotCanvasOrientation enabled. canvas:({0}), delay:({1})", canvasDirection());
  ChangeDeviceToTargetScreenOrientation();
}

void PromotCanvasOrientation::OnFrame() {
  if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft <= 0) {
    CheckCanvasOrientation();
  } else {
    Trace("PromotCanvasOrientation is not checking. canvas:({0}), delay:({1})", canvasDirection());
  }
  if (detectCanvasOrientationLeft >= 0) detectCanvasOrientationLeft -= engine::Time().unscaledStep;
  if (!inChangeCanvasOrientation) SetScreenStateItems(canvasDirection());
}

void PromotCanvasOrientation::CheckCanvasOrientation() {
  const ScreenOrientation screenDirection = PromotOrientationManager::screenDirection();
  if (screenDirection != canvasDirection()) {
    SetCanvasToOrientation(screenDirection);
  } else {
    Trace("PromotCanvasOrientation is in step. canvas:({0})", screenDirection);
  }
}

engine::Routine PromotCanvasOrientation::SetCanvasOrientation(ScreenOrientation direction) {
  Trace("PromotCanvasOrientation.SetCanvasOrientation. target:({0})", direction);
  inChangeCanvasOrientation = true;
  direction = ScreenOrientationConfig::ClampScreenDirectionType(direction);
  engine::Vec2& size = rootCanvasScaler()->referenceResolution;
  if ((size.x < size.y) != (direction == Portrait)) std::swap(size.x, size.y);
  SetScreenStateItems(direction);

  co_await engine::EndOfFrame();
  TriggerOrientationChangeEvent();
  co_await engine::EndOfFrame();
  inChangeCanvasOrientation = false;
  Trace("PromotCanvasOrientation. End SetCanvasOrientation : {0}", direction);
}

void PromotCanvasOrientation::SetScreenStateItems(ScreenOrientation direction) {
  for (const auto& item : portraitStateItems) item->SetActive(direction == Portrait);
  for (const auto& item : landscapeStateItems) item->SetActive(direction == LandscapeLeft);
}

void PromotCanvasOrientation::ChangeDeviceToTargetScreenOrientation() {
  if (setDeviceOrientation)
    PromotOrientationManager::Instance()->SetOrientationConfig(targetScreenOrientation);
}

void PromotCanvasOrientation::ChangeDeviceBackToScreenOrientation() {
  if (!setDeviceOrientation) return;
  // The manager may have gone first when the app quits.
  if (const auto manager = PromotOrientationManager::Instance()) manager->SetToInitOrientationConfig();
}

void PromotCanvasOrientation::Trace(const char* format, ScreenOrientation direction) const {
  if (!showDebugLog) return;
  PromotDebug::Log(
      fmt::format(fmt::runtime(format), engine::EnumName(direction), detectCanvasOrientationLeft), this);
}

}  // namespace PromotSystem
