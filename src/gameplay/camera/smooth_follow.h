#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace gameplay {

/// Whether each angle follows at a rate of its own, or the rotation follows as a whole.
enum class CameraMotionType { Axle3LerpMode, AxleSingleLerpMode };
enum class SmoothFollowUpdateType { Frame, AfterFrame, PhysicsStep };

/// One named way of following. Rates are shares of the remaining gap, a second.
struct SmoothFollowData {
  std::string name = "Camera";
  CameraMotionType motionType = CameraMotionType::Axle3LerpMode;
  float distance = 10;  ///< of the anchor behind the rig
  float distanceDamping = 5;
  engine::Vec3 rotationVec3Damping{1};  ///< 0 ignores the target on that axis
  float singleRotationDamping = 1;
  bool usePositionDamping = false;
  engine::Vec3 positionDamping{0};  ///< along the target's axes; 0 is no lag
  bool useJumpRoateEffect = false;
  bool useShake = false;
  bool useLineRotate = false, useLineMove = false;
  engine::Vec3 rotateSpeed{0}, lineMoveSpeed{0};  ///< added to the two offsets, a second
  float jumpRotateValue = 1;                      ///< degrees of pitch for each unit of vertical speed
  float jumpMaxAngle = 20, jumpMinAngle = -20;
  float distanceScale = 1;
  engine::Vec3 angleOffset{0}, positionOffset{0};
  bool isDetectWall = false;
  engine::LayerMask cullLayer;  ///< what counts as a wall
};

/// The level's camera rig. It stands at its target; its child "AnchorPoint" holds the camera behind it.
class SmoothFollow : public engine::Component {
 public:
  using SmoothFollowEvent =
      std::function<void(const engine::Ref<engine::Object>& target, const SmoothFollowData& preset)>;

  SmoothFollowUpdateType updateType = SmoothFollowUpdateType::Frame;
  engine::Ref<engine::Object> target;
  SmoothFollowData nowFollowData;  ///< the copy made when a preset is activated
  std::vector<SmoothFollowData> cameraList;
  engine::Vec3 targetSpeed{0};
  SmoothFollowEvent OnChangeTarget, OnChangeCamera;

  /// The active preset, which walls and steady motion change: the copy, or since an override of it, the
  /// list's entry itself.
  SmoothFollowData& NowFollowData();
  const SmoothFollowData& NowFollowData() const;
  /// Null when no preset has the name.
  const SmoothFollowData* ReturnCamera(const std::string& getCameraName) const;
  void ChangeCameraByName(const std::string& getCameraName, bool smooth) {
    GetCameraValue(ReturnCamera(getCameraName), smooth);
  }
  void GetCameraValue(const SmoothFollowData* data, bool smooth);
  void ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime, float keeptime);
  void FadeChange() { ChangeCameraByName(sfdsave, false); }
  void ChangeTargetNow(const engine::Ref<engine::Object>& newTarget);
  /// Takes effect with the next change of preset.
  void ChangeTargetAtNext(const engine::Ref<engine::Object>& newTarget) { nextTarget = newTarget; }
  /// Replaces every preset of that name, and leaves the active one alone.
  void FreashCameraData(const std::string& getCameraName, const SmoothFollowData& newData);
  /// Replaces the first preset named like this one. When that one is active, the new entry becomes the
  /// active preset itself, and the distance that walls give back stays the old preset's.
  void OverrideCamera(const SmoothFollowData& cdata);
  void ShakeCamera(float duration, float strength, int vibrato, float randmness, bool snapping);
  void UpdateCamera(bool snap);

 private:
  void OnFirstFrame() override { GetCameraValue(&nowFollowData, false); }
  void OnFrame() override { MoveAt(SmoothFollowUpdateType::Frame); }
  void OnAfterFrame() override { MoveAt(SmoothFollowUpdateType::AfterFrame); }
  void OnPhysicsStep() override { MoveAt(SmoothFollowUpdateType::PhysicsStep); }
  void MoveAt(SmoothFollowUpdateType moment);
  void FollowAngles(float step);
  void FixPosition(engine::Vec3 position);
  void AvoidWalls();
  void ShakeOver();
  engine::Ref<engine::Object> AnchorPoint() const { return object->Child("AnchorPoint"); }
  engine::Ref<engine::Object> Eye() const;

  engine::Vec3 wantAngle{0}, wantPosition{0};
  float jumpangleOffset = 0;
  float oldDistance = 0;                    ///< the preset's own, before any wall
  std::optional<std::size_t> sharedEntry_;  ///< the list's entry that is the active preset, since an override
  std::string sfdsave;                      ///< the preset that waits for a fade
  engine::Ref<engine::Object> nextTarget;
  bool isShaking = false;
};

}  // namespace gameplay
