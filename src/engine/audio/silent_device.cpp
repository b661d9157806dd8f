/*
 * Gives the engine voices that make no sound but keep time, so that each ends when its clip would.
 */
#include <cmath>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

/// Only counts how far its clip has played.
class SilentVoice : public Voice {
 public:
  SilentVoice(float clipSeconds, const VoiceSettings& first) : length(clipSeconds), settings(first) {}

  void Update(const VoiceSettings& next, float elapsedSeconds) override {
    // The elapsed time ran under the old settings, so the new ones come last.
    if (!settings.paused) position += elapsedSeconds * settings.pitch;
    // Keeps a looping voice from finishing: in a 10 s clip, 10.3 becomes 0.3.
    if (settings.loop) position = std::fmod(position, length);
    settings = next;
  }

  bool Finished() const override { return position >= length; }

 private:
  float length;
  float position = 0;
  VoiceSettings settings;
};

class SilentDevice : public AudioDevice {
 public:
  std::unique_ptr<Voice> Start(std::shared_ptr<const AudioClip> clip,
                               const VoiceSettings& settings) override {
    return std::make_unique<SilentVoice>(clip->Seconds(), settings);
  }
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::CreateDefault() { return std::make_unique<SilentDevice>(); }

}  // namespace engine
