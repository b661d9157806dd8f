#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/listeners.h"

namespace engine {
class Image;
class RigidBody;
}  // namespace engine

namespace gameplay {

/// The trigger box over the player's vehicle. Its parent holds the vehicle's body.
bool IsParkCube(const engine::Collider& collider);
bool IsTaggedPlayer(const engine::Collider& collider);

/// One trigger box of a bay, which counts the vehicle.
class ParkTriger : public engine::Component, public engine::TriggerListener {
 public:
  int hitCount = 0;
  engine::Ref<engine::Object> target;  ///< the "ParkCube" inside

  bool HoldsVehicle() const { return hitCount > 0 && target; }
  float VehicleSpeed() const;

  void OnEntered(engine::Collider& other) override;
  void OnLeft(engine::Collider& other) override;
};

/// The bar that fills while the vehicle stands in a bay.
class ParkInfo : public engine::Component {
 public:
  engine::Ref<engine::Image> bar;

  void SetBar(float amount);
};

/// A parking bay: done once the vehicle has stood still inside, clear of all four edges, for long enough.
class ParkArea : public engine::Component {
 public:
  std::vector<engine::Ref<ParkTriger>> Sides;
  engine::Ref<ParkTriger> center;
  float angle = 0;
  float time = 0;
  float completeTime = 2;
  float progress = 0;
  bool succeed = false;
  std::string ParkCompleteSendMessge = "ParkComplete";
  float targetSpeed = 0;

 private:
  void OnFrame() override;
  void OnDisabled() override { RemoveBar(); }
  void Complete();
  void RemoveBar();

  engine::Ref<ParkInfo> bar;
};

/// The stop of a carrying mission: a brief standstill anywhere on it calls "ParkOK" on its object.
class ParkArea_Carry : public engine::Component {
 public:
  engine::Ref<ParkTriger> center;
  float time = 0;
  float completeTime = 0.1f;
  bool succeed = false;
  float targetSpeed = 0;

 private:
  void OnFrame() override;
};

/// A customer's stop: brakes the vehicle dead, once, when it has all but stopped.
class EasyParkTrigger : public engine::Component, public engine::TriggerListener {
 public:
  engine::Ref<engine::Object> target;
  engine::Ref<engine::RigidBody> carbody;
  bool parkOk = false;

  void OnEntered(engine::Collider& other) override;
  void OnLeft(engine::Collider& other) override;

 private:
  void OnFrame() override;
};

}  // namespace gameplay
