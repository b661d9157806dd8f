#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// Loudness falls as the inverse of the distance, and is eased out to reach nothing at `far`.
float Falloff(float distance, float near, float far) {
  return distance <= near ? 1 : near / distance * (1 - InverseLerp(near, far, distance));
}

/// Where an object is for the listener: +x to the right. Without a camera all is at the ear.
Vec3 AsHeard(const Object& source) {
  const Ref<Camera> listener = Camera::Main();
  if (!listener) return Vec3(0);
  return listener->object->DirectionToLocal(source.Position() - listener->object->Position());
}

}  // namespace

/// Keeps the voices of all sounding sources up to date, also while the game is suspended.
class Mixer {
 public:
  Mixer() {
    EveryFrame(Phase::Sound, [this] { Advance(); });
  }

  void Add(const Ref<AudioSource>& source) { AddOnce(sounding, source); }

 private:
  void Advance() {
    std::erase_if(sounding, [](const Ref<AudioSource>& source) { return !source || source->IsStopped(); });
    for (const Ref<AudioSource>& source : sounding) source->Advance(Time().realStep);
  }

  std::vector<Ref<AudioSource>> sounding;
};

COMPONENT(AudioSource, Component,
          FIELDS(clip, volume, pitch, loop, mute, playOnEnable, bus, spatialBlend, minDistance, maxDistance),
          METHODS(Play, Stop, FadeOut));

void AudioSource::PlayAfter(float seconds) { Begin(seconds, 1); }

/// The voice starts at `level`, as the device must hear it from its first sample.
void AudioSource::Begin(float delay, float level) {
  Stop();
  if (!clip || !IsRunning()) return;
  begunWhileSuspended = IsSuspended();
  delayLeft = delay;
  fadeLevel = level;
  fadeBegun = false;
  voice = RunState<AudioDevice>().Start(clip, Settings());
  RunState<Mixer>().Add(this);
}

void AudioSource::Stop() {
  voice.reset();
  paused = false;
  fadeLevel = 1;
  fadeSpeed = 0;
}

void AudioSource::FadeOut(float seconds) {
  if (seconds > 0 && IsPlaying() && fadeLevel > 0) {
    fadeSpeed = fadeLevel / seconds;
  } else {
    Stop();
  }
}

void AudioSource::FadeIn(float seconds) {
  const bool gradual = seconds > 0;
  if (IsStopped()) Begin(0, 0);
  fadeSpeed = gradual ? -1 / seconds : 0;
  if (!gradual) fadeLevel = 1;
}

void AudioSource::Pause() { paused = !IsStopped(); }

void AudioSource::Unpause() { paused = false; }

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::OnAppPause(bool appIsPaused) {
  inBackground = appIsPaused;
  if (voice) Advance(0);  // no frame may follow
}

void AudioSource::Advance(float seconds) {
  // A fade ends once the device has been told to glide down to nothing, and has had a frame to do so.
  if (fadeLevel <= 0 && fadeSpeed > 0) return Stop();
  if (!IsHeld()) {
    delayLeft -= seconds;
    // A voice that began during this frame has sounded for none of it: one that rises is first heard
    // silent, so the device glides up from there.
    fadeLevel = std::min(fadeLevel - fadeSpeed * (std::exchange(fadeBegun, true) ? seconds : 0), 1.0f);
    if (fadeLevel == 1) fadeSpeed = std::max(fadeSpeed, 0.0f);
  }
  voice->Update(Settings(), seconds);
  if (voice->Finished()) Stop();
}

bool AudioSource::IsHeld() const { return paused || inBackground || (IsSuspended() && !begunWhileSuspended); }

VoiceSettings AudioSource::Settings() const {
  VoiceSettings settings{.gain = mute ? 0 : Clamp01(volume) * Clamp01(fadeLevel) * StoredVolume(bus),
                         .pitch = std::max(pitch, 0.0f),
                         .loop = loop,
                         .paused = IsHeld() || delayLeft > 0};
  if (spatialBlend > 0) {
    const Vec3 place = AsHeard(*object);
    settings.gain *= Lerp(1.0f, Falloff(Length(place), minDistance, maxDistance), spatialBlend);
    settings.pan = Normalized(place).x * Clamp01(spatialBlend);
  }
  return settings;
}

Ref<AudioSource> AddSpatialSource(const Ref<Object>& parent, std::string name,
                                  std::shared_ptr<AudioClip> clip, float minDistance, float maxDistance) {
  const Ref<AudioSource> source = NewObject(std::move(name), parent)->Add<AudioSource>();
  source->clip = std::move(clip);
  source->spatialBlend = 1;
  source->minDistance = minDistance;
  source->maxDistance = maxDistance;
  return source;
}

}  // namespace engine
