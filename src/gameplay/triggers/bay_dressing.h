#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace gameplay {

class ParkTriger;

/// Makes a bay as long as the vehicle that plays, with some room to spare.
class BayFitter : public engine::Component {
 public:
  engine::Ref<engine::Object> middle;       ///< built one metre long, and stretched
  engine::Ref<engine::Object> front, back;  ///< moved to the two ends
  float slack = 3;                          ///< metres beyond the vehicle's length

 private:
  void OnFirstFrame() override { Run(FitToVehicle()); }
  engine::Routine FitToVehicle();
};

/// One edge of a bay in the colour that tells the driver where he stands: red while the vehicle is over it,
/// green while the vehicle is wholly inside the bay, and its own colour otherwise.
class EdgeLight : public engine::Component {
 public:
  engine::Ref<engine::Object> waiting, over, clear;

  /// Whether the vehicle is on the trigger beside the edge.
  bool IsCrossed() const;
  void Show(bool bayHoldsVehicle);
};

/// Lights a bay from its triggers: each edge that the vehicle crosses turns red, and a vehicle wholly
/// inside turns the whole outline green over a green floor.
class BayLights : public engine::Component {
 public:
  engine::Ref<ParkTriger> center;
  engine::Ref<engine::Object> inside;  ///< shown while the vehicle is wholly inside

  bool HoldsVehicle() const;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  std::vector<engine::Ref<EdgeLight>> edges_;
};

/// Fades out what marks a place from afar as the player comes near, so that it never hangs over the view.
class FadeNear : public engine::Component {
 public:
  float nearby = 14;  ///< metres on the level, within which it is gone
  float far = 28;     ///< and beyond which it shows whole

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Ref<engine::MeshRenderer> mesh_;
  engine::Ref<engine::SpriteRenderer> sprite_;
  float meshAlpha_ = 1, spriteAlpha_ = 1;
};

}  // namespace gameplay
