#pragma once

#include "engine/core/component.h"
#include "engine/physics/listeners.h"

namespace gameplay {

/// Lets a person mount a VehicleController with the V key, and leave it with C.
class RideTriger : public engine::Component, public engine::TriggerListener {
 public:
  engine::Ref<engine::Object> car;
  bool havePeople = false;

  void DoRide();
  void DoUnRide();

  void OnEntered(engine::Collider&) override { havePeople = true; }
  void OnLeft(engine::Collider&) override { havePeople = false; }

 private:
  void OnFrame() override;
  void FadeInto(const char* method);
  void Announce(const char* message);
};

/// The same, under the name that a vehicle's step carries.
class GoUpTriger : public RideTriger {};

}  // namespace gameplay
