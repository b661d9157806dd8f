#pragma once

#include "engine/core/component.h"

namespace gameplay {

/// The rule of the running level.
class CarParkGameRule : public engine::Component {
 public:
  engine::Ref<engine::Component> userCar;
  bool isDinosaurState = false;

  static engine::Ref<CarParkGameRule> single() { return engine::Remembered<CarParkGameRule>(); }

 private:
  void OnCreated() override { engine::Remembered<CarParkGameRule>() = this; }
};

}  // namespace gameplay
