#pragma once

#include <vector>

#include "engine/physics/listeners.h"
#include "gameplay/actors/dinosaur.h"

namespace gameplay {

enum class DinosaurStates { idle, walk, run };

/// A dinosaur that roams between waypoints and changes its mind every ten seconds.
class DinosaurAINpc : public WalkingDinosaur {
 public:
  float VerticalValue = 0.5f;  ///< the gait's "speed"
  float speed = 0.5f;
  engine::Vec3 direction{0};
  engine::Ref<engine::Object> wantPositon;
  std::vector<engine::Ref<engine::Object>> wantPositions;
  int num = 0;  ///< the waypoint picked last
  DinosaurStates state = DinosaurStates::idle;
  float wantDistance = 0.5f;
  bool isStartAI = false;

  void thinking();
  void startWalk() { state = DinosaurStates::run; }

 private:
  void OnFirstFrame() override { Run(ThinkNowAndThen()); }
  void OnFrame() override;
  engine::Routine ThinkNowAndThen();
  void Stand();
  void Walk(float pace, float gait);
};

/// Wakes the wandering dinosaurs of its object's position maker while the player's vehicle is near.
class AITrigger : public engine::Component, public engine::TriggerListener {
  void OnEntered(engine::Collider& other) override;
  void OnLeft(engine::Collider& other) override;
};

}  // namespace gameplay
