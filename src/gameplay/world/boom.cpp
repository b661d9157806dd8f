/*
 * Swings a gate's arm up and down in an endless cycle, advanced in the physics step. The trigger
 * callbacks keep a list of the colliders under the arm, and while it isn't empty the cycle turns
 * upwards and stops at the top.
 */
#include "gameplay/world/boom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/tween/ease.h"

namespace gameplay {

COMPONENT(Boom, engine::Component, FIELDS(arm, seconds, raised));

float Boom::Openness() const {
  // Falling mirrors rising: a phase of 1.25 gives the same angle as 0.75.
  return tween::Evaluate(tween::Ease::InOutQuint, phase_ < 1 ? phase_ : 2 - phase_);
}

void Boom::OnPhysicsStep() {
  // The lower limit keeps a `seconds` of zero from dividing by zero.
  const float step = engine::kPhysicsStep / std::max(seconds, 0.01f);
  if (IsHeldUp()) {
    // A phase of 1.4 becomes 0.6, which has the same openness, so the arm doesn't jump.
    if (phase_ >= 1) phase_ = 2 - phase_;  // turns back from where it is
    phase_ = std::min(phase_ + step, 1.f);
  } else {
    phase_ = std::fmod(phase_ + step, 2.f);
  }
  if (arm) arm->SetLocalAngles({0, 0, raised * Openness()});
}

bool Boom::IsHeldUp() {
  // A collider destroyed or switched off inside the trigger would otherwise hold the arm up for
  // good if no leaving were reported.
  std::erase_if(under_, [](const engine::Ref<engine::Collider>& collider) {
    return !collider || !collider->IsRunning();
  });
  return !under_.empty();
}

void Boom::OnEntered(engine::Collider& other) {
  // The arm moves through the trigger itself and must not hold itself up.
  if (arm && other.object == arm.Pointer()) return;
  under_.emplace_back(&other);
}

void Boom::OnLeft(engine::Collider& other) {
  const auto found = std::ranges::find_if(
      under_, [&](const engine::Ref<engine::Collider>& collider) { return collider.Pointer() == &other; });
  if (found != under_.end()) under_.erase(found);
}

}  // namespace gameplay
