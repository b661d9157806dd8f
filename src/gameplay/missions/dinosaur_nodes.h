#pragma once

#include "engine/physics/listeners.h"
#include "gameplay/missions/mission_node.h"

namespace engine {
class Particles;
}

// A feeding mission runs through these nodes in the order in which they stand here. All but the seat keep the
// name they were made with until they are started.
namespace gameplay {

/// Spawns a dinosaur on a marker, and gives the player its controls.
class DinosaurLoader : public MissionNode {
 public:
  std::vector<engine::Ref<engine::Object>> dinosaurs;  ///< templates; one of the first seven is taken
  engine::Ref<engine::Object> position;                ///< half a metre above the ground
  int dinoNum = 0;
  engine::Ref<engine::Object> dinosaur;

  void MissionStart() override;
  void initCamera();
  void openDinosaurContral();
  void closeDinosaurContral();

 private:
  void OnFirstFrame() override {}
};

/// Lays out the dinosaur's food, and completes shortly after that is reached.
class DinosaurFoods : public MissionNode {
 public:
  std::vector<engine::Ref<engine::Object>> foods;  ///< two for plant eaters, then one for meat eaters
  engine::Ref<engine::Object> light;
  engine::Ref<engine::Particles> particles;
  engine::Ref<engine::Object> food;

  void MissionStart() override;
  void MissionComplete() override;
  /// Counts once for each start.
  void completeNode();
  void playEatAnimation();

 private:
  void OnFirstFrame() override {}
  bool waiting_ = false;
};

/// Seats the dinosaur on the vehicle at the message "eatFoodComplete" that comes while it runs.
class EatEventComplete : public MissionNode {
 public:
  engine::Ref<engine::Object> usercar, dinosaur;

  void MissionStart() override;
  void eatFoodComplete();

 private:
  void OnFirstFrame() override;
};

/// Hands control back to the vehicle, under a fade.
class AnimatonChangeLoader : public MissionNode {
 public:
  void MissionStart() override;
  void changeToCar();

 private:
  void OnFirstFrame() override {}
};

/// Shows the last stop, which wins the level.
class DinosaurCarParkNode : public MissionNode {
 public:
  engine::Ref<engine::Object> stopPoint;  ///< saved inactive

  void MissionStart() override;
  void completeLevel();

 private:
  void OnFirstFrame() override {}
};

/// The last stop's trigger.
class CarParkTrigger : public engine::Component, public engine::TriggerListener {
 public:
  engine::Ref<DinosaurCarParkNode> dcp;

  void OnEntered(engine::Collider& other) override;
};

}  // namespace gameplay
