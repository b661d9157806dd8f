#pragma once

#include "engine/core/component.h"

namespace meta {

class Garage;

/// The offer to unlock every car at once.
class UnlockAllItems_Cars : public engine::Component {
 public:
  engine::Ref<Garage> targetGarage;

  void SetGarage(const engine::Ref<Garage>& garage);
};

}  // namespace meta
