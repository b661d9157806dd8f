#pragma once

#include <string>

#include "engine/core/component.h"

namespace gameplay {

/// Stands beside a LoaderCar, and switches on the kit that the level needs. Every vehicle has them all.
class KitSwitch : public engine::Component {
 public:
  std::string kit;  ///< the name of the vehicle's inactive part: "Plough", "LoadBed" or "Cage"

  void Fit(const engine::Ref<engine::Object>& vehicle);

 private:
  void ConnectPlough(const engine::Object& fitted);
  void CloseCageOnceBoarded(const engine::Ref<engine::Object>& vehicle);
};

}  // namespace gameplay
