#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/volumes.h"
#include "engine/core/component.h"

namespace engine {

class Voice;
struct VoiceSettings;

/// Plays one clip at a time, on real time, as the main camera hears it. Disabling it stops the sound.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  Bus bus = Bus::Effects;
  float spatialBlend = 0;   ///< 0: heard alike everywhere; 1: heard from where the object is
  float minDistance = 15;   ///< at full volume up to here
  float maxDistance = 120;  ///< silent from here on

  /// From the beginning. Does nothing without a clip, or while disabled or inactive.
  void Play() { PlayAfter(0); }
  void PlayAfter(float seconds);
  void Stop();
  /// Lowers the sound to nothing, then stops it.
  void FadeOut(float seconds);
  /// Raises the sound from nothing to its volume. One that is still sounding, fading out too, rises from
  /// where it is, so that it never starts again with a click.
  void FadeIn(float seconds);
  void Pause();
  /// A stopped source stays stopped.
  void Unpause();

  /// Also while it waits out a delay, but not while paused.
  bool IsPlaying() const { return voice && !paused; }
  bool IsStopped() const { return !voice; }

 private:
  friend class Mixer;

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnAppPause(bool appIsPaused) override;

  void Begin(float delay, float level);
  void Advance(float seconds);
  bool IsHeld() const;
  VoiceSettings Settings() const;

  std::shared_ptr<Voice> voice;
  bool paused = false;
  bool inBackground = false;
  bool begunWhileSuspended = false;
  float delayLeft = 0;
  float fadeLevel = 1;
  float fadeSpeed = 0;  ///< in levels a second; below 0 while it rises
  bool fadeBegun = false;
};

/// A new source that is heard from its place, on a child of `parent` with that name. It is not playing yet.
Ref<AudioSource> AddSpatialSource(const Ref<Object>& parent, std::string name,
                                  std::shared_ptr<AudioClip> clip, float minDistance, float maxDistance);

}  // namespace engine
