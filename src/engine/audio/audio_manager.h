#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace engine {

/// How one call plays a sound, on top of the library's settings for it.
struct PlayOptions {
  float volume = 1;
  float pitch = 1;
  float delay = 0;   ///< real seconds
  Ref<Object> at{};  ///< heard from this object, and ends with it
};

/// Plays sounds by name. They end with the scene in which they were started.
class AudioManager {
 public:
  /// The source that plays it. An empty name plays nothing; so does an unknown one, which is logged. Asked
  /// for again in the same frame, from the same place and after the same delay, it is heard once.
  Ref<AudioSource> Play(std::string_view name, const PlayOptions& options = {});
  /// These three concern every voice of the sound.
  void Stop(std::string_view name) { FadeOut(name, 0); }
  void FadeOut(std::string_view name, float seconds);
  bool IsPlaying(std::string_view name) const;
  /// Every sound, and the playlist.
  void StopEverything();

  /// The object that carries the present scene's voices, made on first use.
  Ref<Object> SceneObject();

 private:
  /// The last start of a sound.
  struct Start {
    std::int64_t frame = -1;
    float delay = 0;
    Ref<Object> at;
    Ref<AudioSource> voice;
  };

  Ref<AudioSource> TakeVoice(std::string_view name, int limit);
  Ref<AudioSource> Restarted(std::string_view name, const PlayOptions& options, float volume);

  std::map<std::string, std::vector<Ref<AudioSource>>, std::less<>> voices;  // oldest first
  std::map<std::string, Start, std::less<>> lastStarts;
  Ref<Object> sceneObject;
  RandomStream variation;  // its own, so that sounds leave the game's course alone
};

/// The audio manager of this run: `Sounds().Play("Buy")`.
AudioManager& Sounds();

}  // namespace engine
