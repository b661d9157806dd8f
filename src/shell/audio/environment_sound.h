#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/listeners.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace shell {

/// The sound of a place, on its object's source: one clip looped, or one of several every few seconds.
class GameEnvironmentSound : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> sounds;
  engine::Ref<engine::AudioSource> audio;

  void playSound();
  void stopSound();
  void play();

 private:
  void OnFirstFrame() override;
};

/// Plays the environment sounds, tagged "sound", that are inside its trigger.
class SoundCameraTrigger : public engine::Component, public engine::TriggerListener {
 private:
  void OnEntered(engine::Collider& other) override;
  void OnLeft(engine::Collider& other) override;
};

}  // namespace shell
