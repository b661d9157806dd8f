#pragma once

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace gameplay {

/// Snaps an object onto the ground below or above it.
class SetGroundPosition : public engine::Component {
 public:
  engine::LayerMask groundLayer;
  int groundDetectOffset = 1;  ///< the probe's reach, up and down
  float upOffset = 0.05f;
  bool setTOGroundInAwake = false, setTOGroundStart = false;
  engine::Vec3 groundPosiiton{0};  ///< the last place snapped to

  void SetTOGround() { SetToGroundPosiiton(object, upOffset); }
  void SetToGroundPosiiton(const engine::Ref<engine::Object>& target, float up);
  engine::Vec3 GetGroundPosition(engine::Vec3 source) const;
  /// The highest ground within `reach` above and below; without any, the bottom of the probe.
  static engine::Vec3 GetGroundPosition(engine::Vec3 source, float reach, engine::LayerMask layers);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
};

}  // namespace gameplay
