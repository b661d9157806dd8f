#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// How a voice sounds at this moment.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;  // a factor on the speed
  float pan = 0;    // -1 left to 1 right
  bool loop = false;
  bool paused = false;
};

/// One clip being played. Destroying the voice stops it.
class Voice {
 public:
  virtual ~Voice() = default;

  /// Applies the settings, `elapsedSeconds` after the last call.
  virtual void Update(const VoiceSettings& settings, float elapsedSeconds) = 0;
  virtual bool Finished() const = 0;
};

/// Where sound comes out: nowhere, unless the run provides a device.
class AudioDevice {
 public:
  /// The silent device. Nothing is heard, but each voice lasts as long as its clip would.
  static std::unique_ptr<AudioDevice> CreateDefault();
  virtual ~AudioDevice() = default;

  /// The voice keeps what it needs of the device alive.
  virtual std::unique_ptr<Voice> Start(std::shared_ptr<const AudioClip> clip,
                                       const VoiceSettings& settings) = 0;
};

/// A device that mixes into memory, and only when asked to.
class LoopbackDevice : public AudioDevice {
 public:
  /// The next stretch of the mix, left and right in turn.
  virtual std::vector<std::int16_t> Mix(float seconds) = 0;
};

/// The system's speakers, or none. Unless `libraryLogs`, the sound libraries keep their own messages to
/// themselves.
std::unique_ptr<AudioDevice> OpenSpeakers(bool libraryLogs);
std::unique_ptr<LoopbackDevice> OpenLoopbackDevice();

}  // namespace engine
