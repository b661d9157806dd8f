/*
 * Fits UI to the screen. One component scales a panel of 800 by 480 once, when it is created; the
 * other measures canvas units per pixel on its first frame and then uses them to turn its target's
 * screen position into an anchored one.
 */
#include "shell/ui/screen_fitting.h"

#include "engine/core/core.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace shell {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

COMPONENT(ScreenResolutionManager, engine::Component);
COMPONENT(SceneUIItem, engine::Component,
          FIELDS(target, TargetCanvas, TargetUILayer, distance, xscale, yscale, pointSave));

void ScreenResolutionManager::OnCreated() {
  constexpr Vec2 kReference{800, 480};
  Get<Rect>()->SetSizeDelta(kReference);
  object->SetLocalScale(Vec3(engine::TheScreen().Size() / kReference, 1));
}

void SceneUIItem::OnFirstFrame() {
  const auto canver = engine::FindByName(TargetCanvas);
  const auto layer = engine::FindByName(TargetCanvas + "/" + TargetUILayer);
  if (!layer) {
    engine::LogError("{}", canver ? "NoTargetUILayer" : "NoTargetCanvas");
    return object->Destroy();
  }
  // On a canvas 800 wide and a screen 1600 wide xscale is 0.5, so a target at pixel 600 is placed
  // at 300.
  const Vec2 scale = canver->Get<Rect>()->Size() / engine::TheScreen().Size();
  xscale = scale.x;
  yscale = scale.y;
  object->SetParent(layer);
  object->SetLocalScale(Vec3(1));
}

void SceneUIItem::OnFrame() {
  if (!target || object->IsBeingDestroyed()) return;
  pointSave = engine::Camera::Main()->WorldToScreen(target->Position());
  Get<Rect>()->SetAnchoredPosition(Vec2(xscale, yscale) * Vec2(pointSave));
}

}  // namespace shell
