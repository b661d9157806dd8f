#pragma once

#include "engine/core/component.h"
#include "engine/physics/listeners.h"

namespace engine {
class Image;
}

namespace gameplay {

/// Crashes the vehicle that crosses its edge.
class DeadZone : public engine::Component, public engine::TriggerListener {
 public:
  engine::Color color;  ///< a designer's note

  void OnEntered(engine::Collider& other) override;
  void OnLeft(engine::Collider& other) override { OnEntered(other); }
};

/// Posts "OutSide" when the player enters.
class OutSideTriger : public engine::Component, public engine::TriggerListener {
 public:
  void OnEntered(engine::Collider& other) override;
};

/// Wins the level when the player enters.
class EndTriger : public engine::Component, public engine::TriggerListener {
 public:
  void OnEntered(engine::Collider& other) override;
};

/// Flies one image to another when anything enters.
class boxTrigger : public engine::Component, public engine::TriggerListener {
 public:
  engine::Ref<engine::Image> sp, endsp;
  float time = 2;

  void OnEntered(engine::Collider& other) override;
};

}  // namespace gameplay
