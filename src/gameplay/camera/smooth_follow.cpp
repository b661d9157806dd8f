/*
 * Moves a camera rig with its target according to a named preset. Activating a preset copies it,
 * and each update then eases the rig's angles and the anchor's local position, places the rig, and
 * lastly tests for walls. The wall test changes the active preset's distance, which the next
 * update's anchor uses. NowFollowData() decides whether the copy or a list entry is active, so
 * code here reads presets through it. A change by name looks the preset up in the list and ends in
 * GetCameraValue().
 */
#include "gameplay/camera/smooth_follow.h"

#include "engine/core/core.h"
#include "engine/physics/rays.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "shell/scenes/fades.h"

namespace gameplay {

using engine::Lerp;
using engine::Vec3;

ENUM(CameraMotionType, Axle3LerpMode, AxleSingleLerpMode);
ENUM(SmoothFollowUpdateType, Frame, AfterFrame, PhysicsStep);
RECORD(SmoothFollowData,
       FIELDS(name, motionType, distance, distanceDamping, rotationVec3Damping, singleRotationDamping,
              usePositionDamping, positionDamping, useJumpRoateEffect, useShake, useLineRotate, useLineMove,
              rotateSpeed, lineMoveSpeed, jumpRotateValue, jumpMaxAngle, jumpMinAngle, distanceScale,
              angleOffset, positionOffset, isDetectWall, cullLayer));
COMPONENT(SmoothFollow, engine::Component, FIELDS(updateType, target, nowFollowData, cameraList),
          METHODS(FadeChange, ChangeTargetNow, ChangeTargetAtNext));

const SmoothFollowData* SmoothFollow::ReturnCamera(const std::string& getCameraName) const {
  const auto found = std::ranges::find(cameraList, getCameraName, &SmoothFollowData::name);
  return found == cameraList.end() ? nullptr : &*found;
}

SmoothFollowData& SmoothFollow::NowFollowData() {
  // The index is checked because cameraList is public and may have shrunk; the copy then serves as
  // the active preset.
  return sharedEntry_ && *sharedEntry_ < cameraList.size() ? cameraList[*sharedEntry_] : nowFollowData;
}

const SmoothFollowData& SmoothFollow::NowFollowData() const {
  return sharedEntry_ && *sharedEntry_ < cameraList.size() ? cameraList[*sharedEntry_] : nowFollowData;
}

void SmoothFollow::GetCameraValue(const SmoothFollowData* data, bool smooth) {
  if (!data) return engine::LogInfo("没有这个名字的摄像头.");
  nowFollowData = *data;
  sharedEntry_.reset();
  // Must be set before the snap below, since AvoidWalls() measures against it and would otherwise
  // restore the previous preset's distance.
  oldDistance = nowFollowData.distance;
  if (!smooth) {
    for (int step = 0; step < 3; ++step) UpdateCamera(true);  // enough for a wall to take effect
    // The eased values take over the snapped pose; without this the next smooth update would pull
    // the camera back towards the old one.
    wantAngle = object->Angles();
    wantPosition = AnchorPoint()->LocalPosition();
  }
  if (nextTarget) target = std::exchange(nextTarget, nullptr);
  engine::LogInfo("changeto{}", nowFollowData.name);
  if (OnChangeCamera) OnChangeCamera(target, nowFollowData);
}

void SmoothFollow::ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime, float keeptime) {
  // FadeChange() takes no argument, so the name waits here. A second request before it runs
  // replaces the first.
  sfdsave = getCameraName;
  shell::FadeEffect::DoFade(ftime, object, "FadeChange", keeptime);
}

void SmoothFollow::ChangeTargetNow(const engine::Ref<engine::Object>& newTarget) {
  target = newTarget;
  if (OnChangeTarget) OnChangeTarget(target, NowFollowData());
}

void SmoothFollow::FreashCameraData(const std::string& getCameraName, const SmoothFollowData& newData) {
  if (sharedEntry_ && NowFollowData().name == getCameraName) {
    // The copy has to precede the reset, because NowFollowData() finds the entry through
    // sharedEntry_.
    nowFollowData = NowFollowData();  // the active preset is no entry of the list any more
    sharedEntry_.reset();
  }
  std::ranges::replace_if(
      cameraList, [&](const SmoothFollowData& preset) { return preset.name == getCameraName; }, newData);
}

void SmoothFollow::OverrideCamera(const SmoothFollowData& cdata) {
  const auto found = std::ranges::find(cameraList, cdata.name, &SmoothFollowData::name);
  if (found == cameraList.end()) return;
  const bool active = NowFollowData().name == cdata.name;
  *found = cdata;
  if (active) sharedEntry_ = static_cast<std::size_t>(found - cameraList.begin());
  engine::LogInfo("Override:{}", cdata.name);
}

void SmoothFollow::MoveAt(SmoothFollowUpdateType moment) {
  // The engine's three callbacks all arrive here, and just the chosen one moves the rig; otherwise
  // it would advance several times a frame.
  if (moment == updateType) UpdateCamera(false);
}

void SmoothFollow::UpdateCamera(bool snap) {
  if (!target) return;
  SmoothFollowData& preset = NowFollowData();
  const float step = engine::Time().step;
  FollowAngles(step);
  const Vec3 anchor = preset.positionOffset - engine::kForward * preset.distance;
  // A share of the gap: with a damping of 5 and a step of 0.02, a tenth of it closes in this
  // update.
  wantPosition = Lerp(wantPosition, anchor, preset.distanceDamping * step);
  AnchorPoint()->SetLocalPosition(snap ? anchor : wantPosition);

  if (snap) {
    object->SetPose(target->Position(), engine::FromAngles(target->Angles() + preset.angleOffset));
  } else {
    // The steady motion builds up in the preset itself: a rotateSpeed.y of 10 adds 30 degrees in
    // three seconds. Snapping skips it, so its repeated passes do not advance the offsets.
    if (preset.useLineRotate) preset.angleOffset += preset.rotateSpeed * step;
    if (preset.useLineMove) preset.positionOffset += preset.lineMoveSpeed * step;
    // The jump pitch is added on output only. Kept in wantAngle, it would be eased again and pile
    // up.
    object->SetAngles(wantAngle + Vec3(jumpangleOffset, 0, 0));
    FixPosition(target->Position());
  }
  if (preset.isDetectWall) AvoidWalls();
}

void SmoothFollow::FollowAngles(float step) {
  const SmoothFollowData& preset = NowFollowData();
  if (preset.motionType == CameraMotionType::AxleSingleLerpMode) {
    const engine::Quat wanted = target->Rotation() * engine::FromAngles(preset.angleOffset);
    wantAngle = engine::ToAngles(
        engine::Slerp(engine::FromAngles(wantAngle), wanted, preset.singleRotationDamping * step));
  } else {
    const Vec3 targetAngles = target->Angles();
    for (int axis = 0; axis < 3; ++axis) {
      const float rate = preset.rotationVec3Damping[axis];
      // A rate of 0 drops the target's angle but still eases to the offset, at a rate of 3. With
      // an offset of 15 on that axis the camera settles at 15 however the target turns.
      const float wanted = preset.angleOffset[axis] + (rate != 0 ? targetAngles[axis] : 0);
      wantAngle[axis] = engine::LerpAngle(wantAngle[axis], wanted, (rate != 0 ? rate : 3) * step);
    }
  }
  // With the default limits and a factor of 1, a vertical speed of 30 gives 20 degrees, not 30.
  const float pitch =
      engine::Clamp(preset.jumpRotateValue * targetSpeed.y, preset.jumpMinAngle, preset.jumpMaxAngle);
  jumpangleOffset = Lerp(jumpangleOffset, preset.useJumpRoateEffect ? pitch : 0, 5 * step);
}

void SmoothFollow::FixPosition(Vec3 position) {
  const SmoothFollowData& preset = NowFollowData();
  if (!preset.usePositionDamping) return object->SetPosition(position);
  // In the target's space the lag can differ along its own axes. At a rate of 5 and a step of
  // 0.02, a lag of 2 shrinks to 1.8, while a rate of 0 removes it at once.
  Vec3 lag = target->ToLocal(object->Position());
  for (int axis = 0; axis < 3; ++axis) {
    const float rate = preset.positionDamping[axis];
    lag[axis] = rate != 0 ? Lerp(lag[axis], 0.f, rate * engine::Time().step) : 0;
  }
  object->SetPosition(target->ToWorld(lag));
}

// The line runs to where the anchor would be without a wall. To where it is, it would stop hitting as soon as
// the camera had pulled in, and the camera would pump in and out.
void SmoothFollow::AvoidWalls() {
  SmoothFollowData& preset = NowFollowData();
  const Vec3 free = object->ToWorld(preset.positionOffset - engine::kForward * oldDistance);
  const auto wall = engine::CastLine(object->Position(), free, preset.cullLayer);
  // The line also spans positionOffset, so it can be longer than the distance. With an offset of 3
  // upwards and a distance of 4 it is 5 long, and a hit at 4.5 must still give 4.
  preset.distance = wall ? std::min(wall->distance, oldDistance) : oldDistance;
}

engine::Ref<engine::Object> SmoothFollow::Eye() const {
  return AnchorPoint()->GetInChildren<engine::Camera>()->object;
}

void SmoothFollow::ShakeCamera(float duration, float strength, int vibrato, float randmness, bool snapping) {
  // A shake that arrives during another is dropped, not queued.
  if (isShaking || !NowFollowData().useShake) return;
  tween::Shake(Eye(), duration, {strength, vibrato, randmness, snapping}).OnComplete(this, [this] {
    ShakeOver();
  });
  isShaking = true;
  engine::LogInfo("Shake");
}

void SmoothFollow::ShakeOver() {
  // Puts the camera back at the origin of its parent, so no remainder of the shake shifts the view
  // for good.
  Eye()->SetLocalPosition(Vec3(0));
  isShaking = false;
}

}  // namespace gameplay
