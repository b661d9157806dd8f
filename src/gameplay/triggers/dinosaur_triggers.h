#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/physics/listeners.h"

namespace engine {
struct AudioClip;
struct Material;
}  // namespace engine

namespace gameplay {

class DinosaurFoods;

/// Opens a gate, the tween "door" + `doorNum`, for the vehicle or the dinosaur.
class DinosaurDoorTrigger : public engine::Component, public engine::TriggerListener {
 public:
  int doorNum = 0;

  void OnEntered(engine::Collider& other) override;
  void OnLeft(engine::Collider& other) override;
};

/// On a child of the meat: takes the dinosaur out of the player's hands, and sends it to the vehicle.
class DinosaurMeatTrigger : public engine::Component, public engine::TriggerListener {
 public:
  void OnEntered(engine::Collider& other) override;
};

/// Tells the feeding node that the dinosaur has reached its food.
class FoodTrigger : public engine::Component, public engine::TriggerListener {
 public:
  engine::Ref<DinosaurFoods> dinosaurFoods;

  void OnEntered(engine::Collider& other) override;
};

/// Spins its object, upright.
class RotateMeat : public engine::Component {
 public:
  float degreesPerSecond = 60;
  float totalRotation = 0;
  bool isAddDegrees = false;
  float addDegree = 2;                                              ///< to the speed, in each frame
  float rotationDegreesPerSecond = 45, rotationDegreesAmount = 90;  ///< a designer's notes

  void SwingOpen();

 private:
  void OnFrame() override { SwingOpen(); }
};

/// A tree that can be knocked over. It then fades away.
class TreeControl : public engine::Component {
 public:
  bool istruck = false;
  std::shared_ptr<engine::Material> material;
  float destroyTime = 7;  ///< a designer's note
  engine::Color color;    ///< as it was when struck

  void destroyTree();
  void addMaterial();
  void changeLayer();
  void destroy() { object->Destroy(); }
};

/// Knocks over the trees that it meets.
class DinosaurTrigger : public engine::Component, public engine::TriggerListener {
 public:
  engine::LayerMask triggerLayer;  ///< the trees' layer, and no other
  std::shared_ptr<engine::AudioClip> clip;

  void OnEntered(engine::Collider& other) override;
  void addSound(const engine::Collider& tree) const;
};

}  // namespace gameplay
