#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class WheelCollider;
}

namespace gameplay {

/// Lets the player feel a kerb: when a wheel's ground steps up or down at once, as at a kerb or the edge of
/// a lawn, the blow is heard, the camera is nudged and the vehicle loses a share of its speed, which the
/// springs alone would hardly take. The body's bump is the springs' own.
class KerbFeel : public engine::Component {
 public:
  std::string sound = "Kerb";
  float step = 0.06f;      ///< metres: a sudden change of the ground's height under a wheel that is felt
  float slowing = 0.025f;  ///< the share of its speed that a vehicle loses for each wheel that climbs a kerb
  float shake = 0.12f;     ///< how far the camera is nudged at 10 m/s

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void Feel(const engine::WheelCollider& wheel, float rise);

  std::vector<engine::Ref<engine::WheelCollider>> wheels_;
  std::vector<std::optional<float>> ground_;  ///< each wheel's ground, below its hub, in the last step
};

}  // namespace gameplay
