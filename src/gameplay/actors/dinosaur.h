#pragma once

#include "engine/core/component.h"

namespace engine {
class AnimationMachine;
class CharacterController;
}  // namespace engine

namespace gameplay {

/// What every walking dinosaur has: a body that moves, and a gait that follows "speed" and "direction".
class WalkingDinosaur : public engine::Component {
 public:
  engine::Ref<engine::AnimationMachine> animator;
  engine::Ref<engine::CharacterController> cc;

  /// Damps an animation parameter towards a value, for this frame.
  void Damp(std::string_view parameter, float value);
};

/// A dinosaur steered with the on-screen joystick.
class SteeredDinosaur : public WalkingDinosaur {
 public:
  float preTime = 0;
  float time = 0;
  bool isStartTime = false;
  float timeScale = 100;
  float VerticalValue = 0;
  float HorizontalValue = 0;
  float rotSpeed = 35;  ///< degrees a second
  float speed = 20;
  float speedScale = 1.5f;
  bool eatFoodState = false;
  float k = 0;

  void setZero() { VerticalValue = HorizontalValue = 0; }
  void timeBox() { time = VerticalValue > 0.01f ? time + 1 : 0; }
  static float getForwardSpeedScale(float horizontal);

 protected:
  void ReadJoystick();
  /// `sign` is -1 to mirror the steering.
  void Turn(int sign);
  /// Negative when backing up.
  float ForwardSpeed() const;
  void Walk(float forwardSpeed);
};

/// The dinosaur that the player steers while the level is in its dinosaur state.
class DinosaursContral : public SteeredDinosaur {
 public:
  int dire = 1;  ///< -1 while backing up

 private:
  void OnFrame() override;
};

/// Tries the dinosaur's steering out of a level, with a middle gait and unmirrored turns.
class BendTreeTest : public SteeredDinosaur {
  void OnFrame() override;
};

/// Walks the fed dinosaur back to its seat on the vehicle. Saved disabled.
class DinosaurAI : public WalkingDinosaur {
 public:
  float speed = 5;
  engine::Ref<engine::Object> dinosaurPos;
  bool isStart = false;

  void getStart() { isStart = true; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace gameplay
