/*
 * Fits root canvases to the screen and converts points between the screen and an object's own
 * space. A fit sizes the rect in units, the screen divided by the scale factor, then poses and
 * scales the object so that the rect covers the screen or the camera's view. An enabled canvas is
 * registered with the run's CanvasStack, which repeats the fit. The conversions start from the
 * outermost canvas, whose camera decides how world points meet the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/core/core.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/pointer_ray.h"
#include "engine/ui/rect.h"

namespace engine {

ENUM(CanvasSpace, Overlay, Camera, World);
ENUM(CanvasScaler::Match, Whole, Width, Height);
COMPONENT(Canvas, Component, FIELDS(space, sortOrder, camera, distance, onTop));
COMPONENT(CanvasScaler, Component, FIELDS(referenceResolution, match));

namespace {

void SetWorldScale(Object& object, float scale) {
  // Divides out the parent's scale: a world scale of 1.5 under a parent of scale 2 needs a local
  // 0.75. With a 0 above there is no such value, and the local scale stays as it was.
  const Vec3 above = object.ParentPointer() ? object.ParentPointer()->Scale() : Vec3(1);
  if (above.x != 0 && above.y != 0 && above.z != 0) object.SetLocalScale(scale / above);
}

}  // namespace

Ref<Canvas> Canvas::RootOf(const Object& object) {
  Canvas* outermost = nullptr;
  for (const Object* holder = &object; holder; holder = holder->ParentPointer()) {
    if (Canvas* canvas = holder->Find<Canvas>()) outermost = canvas;
  }
  return outermost;
}

Ref<Camera> Canvas::ViewingCamera() const {
  if (space == CanvasSpace::Overlay) return {};
  return camera ? camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
  const CanvasScaler* scaler = object->Find<CanvasScaler>();
  return scaler && scaler->IsEnabled() ? scaler->FactorFor(TheScreen().Size()) : 1;
}

void Canvas::FitToScreen() {
  if (space == CanvasSpace::World || !rect_) return;
  const Vec2 screen = glm::max(TheScreen().Size(), Vec2(1));
  const float factor = ScaleFactor();
  const Ref<Camera> viewer = ViewingCamera();
  const bool unchanged =
      fittedPose_ == object->PoseVersion() && fittedFactor_ == factor && rect_->size == screen / factor;
  // A camera can move without touching this object, so with a viewer the fit is done again even
  // when nothing here has changed. Nested canvases are left alone.
  if ((unchanged && !viewer) || RootOf(*object).Pointer() != this) return;

  rect_->SetAnchors({});
  rect_->SetPivot(Vec2(0.5f));
  rect_->SetSizeDelta(screen / factor);
  if (viewer) {
    const View view = viewer->CurrentView();
    object->SetPose(view.eye + view.Forward() * distance, view.rotation);
    // The view's full height at `distance`, shared out over the rect's height in units.
    SetWorldScale(*object, 2 * view.HalfSpan(distance).y / rect_->size.y);
  } else {
    object->SetPose({screen / 2.0f, 0}, kNoRotation);
    SetWorldScale(*object, factor);
  }
  // Read after the writes above, so that they do not count as a change at the next fit.
  fittedPose_ = object->PoseVersion();
  fittedFactor_ = factor;
}

void Canvas::OnCreated() {
  rect_ = Get<Rect>();
  if (rect_) return;
  rect_ = object->Add<Rect>();
  rect_->anchor = Anchors::Fill();
  object->MarkMoved();
}

void Canvas::OnEnabled() {
  RunState<CanvasStack>().Add(*this);
  FitToScreen();
}

void Canvas::OnDisabled() { RunState<CanvasStack>().Remove(*this); }

float CanvasScaler::FactorFor(Vec2 screen) const {
  // A 2400 by 1080 screen against 1280 by 720 gives 1.875 and 1.5; `Whole` takes the 1.5, so the
  // full reference height and width stay in view.
  const Vec2 ratio = glm::max(screen, Vec2(1)) / glm::max(referenceResolution, Vec2(1));
  if (match == Match::Whole) return std::min(ratio.x, ratio.y);
  return match == Match::Width ? ratio.x : ratio.y;
}

std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint) {
  return PointerRay(Canvas::RootOf(object).Pointer(), screenPoint).PointOn(object);
}

Vec2 LocalToScreen(const Object& object, Vec2 localPoint) {
  const Vec3 world = object.ToWorld({localPoint, 0});
  const Ref<Canvas> root = Canvas::RootOf(object);
  const Ref<Camera> viewer = root ? root->ViewingCamera() : nullptr;
  return Vec2(viewer ? viewer->CurrentView().WorldToScreen(world) : world);
}

Vec2 ScreenCenterOf(const Object& object) { return LocalToScreen(object, BoundsOf(object).Center()); }

}  // namespace engine
