/*
 * Steers the layers of Animated by named parameters and an ordered list of transitions. Each
 * Advance drops the old limb goals, moves the motions on and then starts at most one transition.
 * Goals set after that, as HandEffectors does, are applied when Pose runs.
 */
#include "engine/anim/animation_machine.h"

#include <algorithm>

#include "engine/anim/animation_set.h"
#include "engine/core/core.h"
#include "engine/core/lists.h"

namespace engine {

COMPONENT(AnimationMachine, Animated, METHODS(Fire));
COMPONENT(HandEffectors, Component, FIELDS(leftHand, rightHand, weight));

// Adds an unknown parameter, which may move the others, so do not hold the reference across
// another call.
AnimationMachine::Parameter& AnimationMachine::Find(std::string_view name) {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  return found != parameters_.end() ? *found : parameters_.emplace_back(Parameter{std::string(name)});
}

float AnimationMachine::Value(std::string_view parameter) const {
  const auto found = std::ranges::find(parameters_, parameter, &Parameter::name);
  return found != parameters_.end() ? found->value : 0;
}

void AnimationMachine::EaseNumber(std::string_view parameter, float value, float lagSeconds) {
  float& number = Find(parameter).value;
  // The exponential makes the result independent of the frame rate: two steps of 0.01 leave the
  // same gap as one of 0.02.
  number = lagSeconds > 0 ? Lerp(value, number, std::exp(-Time().step / lagSeconds)) : value;
}

void AnimationMachine::Fire(const std::string& trigger) { Find(trigger) = {trigger, 1, true}; }

void AnimationMachine::Advance(float seconds) {
  limbs_.ClearGoals();
  Animated::Advance(seconds);
  if (!Current()) return;
  const std::vector<Transition>& transitions = animations->transitions;
  // The first rule that is due wins, so their order in the set is their priority.
  const auto due = std::ranges::find_if(transitions, [this](const Transition& t) { return IsDue(t); });
  if (due == transitions.end()) return;
  if (Parameter& parameter = Find(due->parameter); parameter.isTrigger) parameter.value = 0;
  FadeTo(*due->to, due->fadeSeconds);
}

bool AnimationMachine::IsDue(const Transition& transition) const {
  const Layer& current = *Current();
  if (!transition.from.empty() && !Holds(transition.from, current.motion)) return false;
  // In a loop progress counts on, so this holds from the end of the first pass.
  if (transition.test == Transition::Test::Ended) return current.progress >= 1;

  const auto parameter = std::ranges::find(parameters_, transition.parameter, &Parameter::name);
  const bool known = parameter != parameters_.end();
  // A trigger for the present state is used up; a lasting condition must not hide the rules after it.
  if (current.motion == transition.to && !(known && parameter->isTrigger)) return false;
  // Both comparisons are strict, so a value equal to the threshold meets neither.
  const float value = known ? parameter->value : 0;
  return transition.test == Transition::Test::Above ? value > transition.threshold
                                                    : value < transition.threshold;
}

void AnimationMachine::Pose() {
  // The skeleton rewrites only offsets that changed, so a bend left in place would stay and be
  // bent again by Solve.
  limbs_.Undo();
  Animated::Pose();
  limbs_.Solve();
}

void HandEffectors::OnAfterFrame() {
  if (leftHand) machine_->Limbs().Reach(Limb::LeftHand, leftHand->Position(), weight);
  if (rightHand) machine_->Limbs().Reach(Limb::RightHand, rightHand->Position(), weight);
}

}  // namespace engine
