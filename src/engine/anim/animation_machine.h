#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated.h"
#include "engine/anim/limb_solver.h"

namespace engine {

struct Transition;

/// A state machine over an animation set: parameters steer its blends and set off its transitions.
/// A parameter that was never set reads 0, and one that nothing reads does no harm.
class AnimationMachine : public Animated {
 public:
  void SetNumber(std::string_view parameter, float value) { Find(parameter).value = value; }
  /// Call it every frame: the number closes about two thirds of its gap to `value` in each `lagSeconds`.
  void EaseNumber(std::string_view parameter, float value, float lagSeconds);
  void SetFlag(std::string_view parameter, bool value) { SetNumber(parameter, value ? 1 : 0); }
  /// Sets a flag that stays up until a transition has used it.
  void Fire(const std::string& trigger);
  float Value(std::string_view parameter) const override;

  /// Goals for hands, feet and gaze. They last for one frame: set them in OnAfterFrame.
  LimbSolver& Limbs() { return limbs_; }
  void Pose() override;

 private:
  struct Parameter {
    std::string name;
    float value = 0;
    bool isTrigger = false;
  };

  void OnAttached() override { limbs_.Attach(*object); }
  void Advance(float seconds) override;
  bool IsDue(const Transition& transition) const;
  Parameter& Find(std::string_view name);

  std::vector<Parameter> parameters_;
  LimbSolver limbs_;
};

/// Keeps a figure's hands on two objects, such as the grips of what it carries.
class HandEffectors : public Component {
 public:
  Ref<Object> leftHand;
  Ref<Object> rightHand;
  float weight = 1;

 private:
  void OnCreated() override { machine_ = object->GetInParents<AnimationMachine>(); }
  void OnAfterFrame() override;

  Ref<AnimationMachine> machine_;
};

}  // namespace engine
