/*
 * Six independent camera components, each working on its own object or on the main camera. The
 * moving ones ease towards a wanted pose by a share of the remaining gap, rate times step, so they
 * keep their progress between frames. The others write camera settings or a position once, at
 * start-up, on enabling or on request.
 */
#include "gameplay/camera/camera_helpers.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/debug_label.h"
#include "shell/messages/notification_center.h"

namespace gameplay {

using engine::Camera;
using engine::Time;
using engine::Vec3;

COMPONENT(CameraTouchCtrl, engine::Component, FIELDS(speed, angle, nowAngle, useAutoRota),
          METHODS(ResetCamera));
COMPONENT(CarCameraCtrl, engine::Component, FIELDS(target, distance, changeSpeed, dir));
COMPONENT(OrthoCameraSetter, engine::Component, FIELDS(targetWidth, targetHeight));
COMPONENT(CameraCullByDistanceWithLayer, engine::Component, FIELDS(layerName, cullDistance),
          METHODS(ApplyConfugration, DefaultData, FreashData));
COMPONENT(ShowCarCameraInfo, engine::Component, FIELDS(targetPosition), METHODS(ReadTargetCamera));
COMPONENT(CameraTest, engine::Component, FIELDS(target, damping, angleOffset, flipRoll));

void CameraTouchCtrl::OnFirstFrame() {
  oldAngle = angle;
  shell::Hub()->AddObserver(this, "ResetCamera");
  // Scaled in place once, so a speed assigned after the first frame is taken as already scaled.
  speed *= 1280 / engine::TheScreen().Size().x;
}

void CameraTouchCtrl::OnFrame() {
  const engine::AxisRegistry& axes = engine::Input().screenAxes;
  angle.y += (axes.Value("TX") * speed - (useAutoRota ? 3 : 0)) * Time().step;
  // Clamping the wanted pitch to 9 to 40 degrees, not the shown one, lets a drag past the limit
  // reverse at once.
  angle.x = engine::Clamp(angle.x - axes.Value("TY") * speed * Time().step, 9.f, 40.f);
  nowAngle = engine::Lerp(nowAngle, angle, 5 * Time().step);
  object->SetAngles(nowAngle);
}

void CameraTouchCtrl::ResetCamera() {
  angle = oldAngle;
  // The yaw is eased as a plain number, so whole turns gathered by circling would be unwound
  // visibly. A shown yaw of -730 becomes -10, the same view.
  nowAngle.y = std::fmod(nowAngle.y, 360.f);
}

void CarCameraCtrl::OnFrame() {
  // The direction is taken afresh from the camera's present place, so the blend starts at unit
  // length on each frame and errors in distance do not build up.
  const Vec3 nownormalized = engine::Normalized(object->Position() - target->Position());
  object->SetPosition(target->Position() +
                      engine::Lerp(nownormalized, target->DirectionToWorld(dir), changeSpeed * Time().step) *
                          distance);
  object->LookAt(target->Position());
}

engine::Vec2& OrthoCameraSetter::screenSize() {
  struct Size {
    engine::Vec2 screenSize_;
  };
  return engine::RunState<Size>().screenSize_;
}

// With 1024 by 768 the half height is 384 and the camera stands at (512, 384), which puts the
// world origin at a corner of the view. On a screen of another shape the height still fits and the
// visible width differs.
void OrthoCameraSetter::OnFirstFrame() {
  screenSize() = engine::Vec2(targetWidth, targetHeight);
  const auto camera = Get<Camera>();
  camera->orthographic = true;
  camera->farClip = 10000;
  camera->halfHeight = screenSize().y / 2;
  object->SetPosition(Vec3(screenSize() / 2.f, -1500));
}

void CameraCullByDistanceWithLayer::ApplyConfugration() { Get<Camera>()->layerDistances = cullDistance; }
void CameraCullByDistanceWithLayer::DefaultData() {
  cullDistance.assign(engine::kLayerCount, Get<Camera>()->farClip);
}

// Fills only the gaps: with a far clip of 1000, distances of 0, 50 and -1 become 1000, 50 and
// 1000. The camera sees the result after ApplyConfugration().
void CameraCullByDistanceWithLayer::FreashData() {
  std::ranges::replace_if(
      cullDistance, [](float distance) { return distance <= 0; }, Get<Camera>()->farClip);
}

void ShowCarCameraInfo::OnEnabled() { tween::MoveLocal(Camera::Main()->object, targetPosition, 0.5f); }
void ShowCarCameraInfo::ReadTargetCamera() { targetPosition = Camera::Main()->object->LocalPosition(); }

void CameraTest::OnAfterFrame() {
  Vec3 wanted = target->Angles();
  // A roll of 80 gives 0, and one of 200 is 160 away from upright the short way round, so it gives
  // 180.
  if (flipRoll) wanted.z = std::abs(engine::AngleDifference(0, wanted.z)) > 90 ? 180 : 0;
  for (int axis = 0; axis < 3; ++axis)
    angles_[axis] = engine::LerpAngle(angles_[axis], wanted[axis], damping[axis] * Time().step);
  object->SetPose(target->Position(), engine::FromAngles(angles_ + angleOffset));
  object->GetOrAdd<engine::DebugLabel>()->text = engine::ToJson(engine::ToData(target->Rotation())) + "\n" +
                                                 engine::ToJson(engine::ToData(object->Rotation()));
}

}  // namespace gameplay
