/*
 * Switches a place's sound on and off as its collider enters and leaves the camera's trigger. A
 * single clip is looped by the source, while several are picked at random by a repeated call to
 * play.
 */
#include "shell/audio/environment_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"

namespace shell {

COMPONENT(GameEnvironmentSound, engine::Component, FIELDS(sounds, audio),
          METHODS(playSound, stopSound, play));
COMPONENT(SoundCameraTrigger, engine::Component);

void GameEnvironmentSound::OnFirstFrame() { audio = Get<engine::AudioSource>(); }

void GameEnvironmentSound::playSound() {
  if (sounds.size() == 1) {
    audio->clip = sounds.front();
    audio->loop = true;
    audio->Play();
  } else {
    CallRepeating("play", 0.1f, 4);
  }
}

void GameEnvironmentSound::stopSound() {
  if (sounds.size() == 1) {
    audio->Stop();
  } else {
    // This ends the repeats but not the clip in progress, which plays to its end.
    CancelCalls("play");
  }
}

void GameEnvironmentSound::play() {
  // An empty list also takes the repeating path, so it must be caught before indexing. A clip
  // still sounding is left to finish.
  if (sounds.empty() || audio->IsPlaying()) return;
  audio->clip = sounds[engine::Random().Int(0, static_cast<int>(sounds.size()))];
  audio->Play();
}

void SoundCameraTrigger::OnEntered(engine::Collider& other) {
  if (other.object->tag == "sound") other.Get<GameEnvironmentSound>()->playSound();
}

void SoundCameraTrigger::OnLeft(engine::Collider& other) {
  if (other.object->tag == "sound") other.Get<GameEnvironmentSound>()->stopSound();
}

}  // namespace shell
