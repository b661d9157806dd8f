#pragma once

#include "engine/core/component.h"

namespace gameplay {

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

/// Shows an object while the vehicle is on the ParkTriger beside it: a bay's edge that is not yet clear.
class EdgeWarning : public engine::Component {
 public:
  engine::Ref<engine::Object> warning;

 private:
  void OnFrame() override;
};

}  // namespace gameplay
