#pragma once

#include "engine/core/component.h"

namespace engine {
class AnimationMachine;
class CharacterController;
}  // namespace engine

namespace gameplay {

/// A character on foot, steered by the virtual axes.
class Player : public engine::Component {
 public:
  enum class PlayerState { stand, walk };

  engine::Ref<engine::AnimationMachine> animator;
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<engine::Object> body;  ///< the model, which turns round to walk backwards
  float speed = 6;
  float gravity = 20;
  PlayerState state = PlayerState::stand;
  float forwardVelocity = 0;
  engine::Vec3 moveDirection{0};

  void ChangeState(PlayerState next);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace gameplay
