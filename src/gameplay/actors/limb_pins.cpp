/*
 * Feeds limb targets to an animator's solver after each frame. One component works through lists
 * of goals and hints whose weights can be set together or per limb; the other eases a single limb
 * onto a point that moves with its target. Weights set between frames take effect at the next
 * OnAfterFrame, since that is where they are handed to the solver.
 */
#include "gameplay/actors/limb_pins.h"

#include "engine/anim/animation_machine.h"
#include "engine/core/core.h"
#include "engine/render/mesh_renderer.h"

namespace gameplay {

RECORD(IKConfigure, FIELDS(ikActive, targetIk, targetTransform, weight));
RECORD(IKHintConfigure, FIELDS(ikActive, targetIkHint, targetTransform, weight));
COMPONENT(AnimatorIKControl, engine::Component, FIELDS(animator, iKConfigures, iKHintConfigures),
          METHODS(DisableRender, EnableRender, ToggleTargetTransformRender, SetIkControlWeight,
                  SetIkHintControlWeight));
COMPONENT(SetIKPosition, engine::Component, FIELDS(target, animator, type, offset));

// Entries without a target, and targets without a mesh renderer, are skipped. Hint targets are
// left as they are.
void AnimatorIKControl::ToggleTargetTransformRender(bool flag) {
  for (const IKConfigure& goal : iKConfigures) {
    if (!goal.targetTransform) continue;
    if (const auto renderer = goal.targetTransform->Get<engine::MeshRenderer>()) renderer->SetEnabled(flag);
  }
}

void AnimatorIKControl::SetIkControlWeight(float weight) {
  for (IKConfigure& entry : iKConfigures) entry.weight = weight;
}

void AnimatorIKControl::SetTargetIkControlWeight(engine::Limb goal, float weight) {
  for (IKConfigure& entry : iKConfigures) {
    if (entry.targetIk == goal) entry.weight = weight;
  }
}

void AnimatorIKControl::SetIkHintControlWeight(float weight) {
  for (IKHintConfigure& entry : iKHintConfigures) entry.weight = weight;
}

void AnimatorIKControl::SetTargetIkHintControlWeight(engine::LimbJoint hint, float weight) {
  for (IKHintConfigure& entry : iKHintConfigures) {
    if (entry.targetIkHint == hint) entry.weight = weight;
  }
}

void AnimatorIKControl::OnAfterFrame() {
  if (!animator) return;
  engine::LimbSolver& limbs = animator->Limbs();
  for (const IKConfigure& goal : iKConfigures) {
    const bool pinned = goal.ikActive && goal.targetTransform;
    // An unpinned goal may have no target to read, so the component's own object supplies a valid
    // pose, and the zero weight keeps that pose from pulling the limb.
    const engine::Object& target = pinned ? *goal.targetTransform : *object;
    limbs.Reach(goal.targetIk, target.Position(), pinned ? goal.weight : 0);
    limbs.Align(goal.targetIk, target.Rotation(), pinned ? goal.weight : 0);
  }
  for (const IKHintConfigure& hint : iKHintConfigures) {
    const bool pinned = hint.ikActive && hint.targetTransform;
    const engine::Object& target = pinned ? *hint.targetTransform : *object;
    limbs.BendTowards(hint.targetIkHint, target.Position(), pinned ? hint.weight : 0);
  }
}

void SetIKPosition::OnAfterFrame() {
  constexpr float kWeightPerSecond = 2;
  // Returning before the weight moves means that the easing waits for a target to exist.
  if (!target) return;
  pos = target->ToWorld(offset);
  // At 2 per second the weight goes from 0 to 1 in half a second, then stays at 1.
  weight = engine::MoveTowards(weight, 1, kWeightPerSecond * engine::Time().step);
  animator->Limbs().Reach(type, pos, weight);
}

}  // namespace gameplay
