#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/physics/listeners.h"

namespace engine {
class CarController;
class GroundStrip;
class Particles;
class RigidBody;
}  // namespace engine
namespace JointItems {
class JointItem;
}

namespace gameplay {

class PlantationMission;

/// The plough on a vehicle. While it is lowered it draws a furrow, and at each point of that it decides
/// whether the blade clears.
class PlantationClearer : public engine::Component, public engine::TriggerListener {
 public:
  float minSpeed = 0.2f;
  float skidMarkInterval = 0.2f, skidMarkIntervalLeft = 0.2f;  ///< seconds between two points of the furrow
  engine::Ref<engine::Object> roadCenterRoot, roadCenter, roadRightPoint;
  engine::Ref<engine::Object> roadLeftPoint;  ///< the furrow's middle runs under this one
  float roadWidth = 3, roadforwardDistance = 1;
  float roadStrength = 0.9f;
  engine::Ref<engine::GroundStrip> roadSkidmarksPrefab;
  float detectDistance = 20;
  engine::LayerMask groundLayer;
  engine::Ref<engine::Object> particlesRoot;
  std::vector<engine::Ref<engine::Particles>> particles;
  engine::Ref<JointItems::JointItem> colterItem;  ///< the arm
  engine::Vec2 colterItemPercentState{0};         ///< raised, lowered
  std::string colterChangeStateSound;
  bool colterChangeStateWithTween = true;  ///< set, the arm jumps; cleared, it travels
  bool inOpen = true;                      ///< lowered

  bool playParticlesFlag = false;                 ///< the blade clears
  engine::Ref<PlantationMission> currentMission;  ///< the tile touched last

  void ToggleClearer() { ToggleClearer(!inOpen); }
  /// Lowers the plough, or raises it.
  void ToggleClearer(bool flag);
  void ToggleParticles(bool flag);
  bool IsInClearProcess() const;
  engine::Vec3 GetGroundPosition(engine::Vec3 point) const;
  void GetParticles();

  void OnEntered(engine::Collider& other) override;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void FindVehicle();
  void Sample();
  void ExtendFurrow();

  engine::Ref<engine::CarController> userCar;
  engine::Ref<engine::RigidBody> targetRigidbody;
  engine::Ref<engine::GroundStrip> roadSkidmarks;
  int lastSkidmark = -1;  ///< -1 starts a new strip
};

/// The plough's blade, which clears the clods that it meets.
class PlantationTrigger : public engine::Component, public engine::TriggerListener {
 public:
  engine::Ref<PlantationClearer> clearer;

  void OnEntered(engine::Collider& other) override;

 private:
  void OnFirstFrame() override { clearer = object->GetInParents<PlantationClearer>(); }
};

}  // namespace gameplay
