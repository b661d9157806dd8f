#pragma once

#include <vector>

#include "engine/anim/limb_solver.h"
#include "engine/core/component.h"

namespace engine {
class AnimationMachine;
}

namespace gameplay {

/// Pins a hand or a foot to a target.
struct IKConfigure {
  bool ikActive = false;
  engine::Limb targetIk = engine::Limb::LeftFoot;
  engine::Ref<engine::Object> targetTransform;
  float weight = 1;
};

/// Bends a knee or an elbow towards a target.
struct IKHintConfigure {
  bool ikActive = false;
  engine::LimbJoint targetIkHint = engine::LimbJoint::LeftKnee;
  engine::Ref<engine::Object> targetTransform;
  float weight = 1;
};

/// Poses a figure from lists of goals and hints.
class AnimatorIKControl : public engine::Component {
 public:
  engine::Ref<engine::AnimationMachine> animator;
  std::vector<IKConfigure> iKConfigures;
  std::vector<IKHintConfigure> iKHintConfigures;

  void DisableRender() { ToggleTargetTransformRender(false); }
  void EnableRender() { ToggleTargetTransformRender(true); }
  /// Shows or hides the markers of the goals.
  void ToggleTargetTransformRender(bool flag);
  void SetIkControlWeight(float weight);
  void SetTargetIkControlWeight(engine::Limb goal, float weight);
  void SetIkHintControlWeight(float weight);
  void SetTargetIkHintControlWeight(engine::LimbJoint hint, float weight);

 private:
  void OnFirstFrame() override { DisableRender(); }
  void OnAfterFrame() override;
};

/// Pins one limb to a point on a target, easing in whenever it is enabled.
class SetIKPosition : public engine::Component {
 public:
  engine::Ref<engine::Object> target;
  engine::Ref<engine::AnimationMachine> animator;
  engine::Limb type = engine::Limb::LeftFoot;
  engine::Vec3 offset{0};  ///< in the target's space
  float weight = 0;
  engine::Vec3 pos{0};

 private:
  void OnEnabled() override { weight = 0; }
  void OnAfterFrame() override;
};

}  // namespace gameplay
