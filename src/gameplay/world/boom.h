#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/listeners.h"

namespace gameplay {

/// A gate's arm that rises and falls by itself, `seconds` each way, but never comes down on what stands
/// under it: while a body is within its trigger it turns back up, and waits raised. On the gate, whose
/// trigger covers the way under the arm and a little before and after it.
class Boom : public engine::Component, public engine::TriggerListener {
 public:
  engine::Ref<engine::Object> arm;  ///< turned about its z axis, from 0 (down) to `raised`
  float seconds = 4;
  float raised = 86;  ///< degrees

  /// From 0, down, to 1, up.
  float Openness() const;

 private:
  void OnPhysicsStep() override;
  void OnEntered(engine::Collider& other) override;
  void OnLeft(engine::Collider& other) override;
  bool IsHeldUp();

  float phase_ = 0;  ///< [0, 1) rising, [1, 2) falling, in shares of `seconds`
  std::vector<engine::Ref<engine::Collider>> under_;
};

}  // namespace gameplay
