#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/listeners.h"

namespace engine {
class AudioSource;
class ClipPlayer;
}  // namespace engine

namespace gameplay {

/// An animal that plays one idle clip after another, and now and then calls.
class AnimalAiIdle : public engine::Component {
 public:
  std::vector<std::string> clips;
  engine::Ref<engine::ClipPlayer> aniObj;
  engine::Ref<engine::AudioSource> audio;

  void playAnimation();
  void laugh();

 private:
  void OnFirstFrame() override;
  void OnFrame() override { playAnimation(); }
};

/// Notes whether a fence is inside its trigger.
class AnimalTrigger : public engine::Component, public engine::TriggerListener {
 public:
  bool isTrigger = false;

 private:
  void OnEntered(engine::Collider& other) override;
  void OnLeft(engine::Collider& other) override;
};

}  // namespace gameplay
