#pragma once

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
  /// The source that plays it. An empty name plays nothing; so does an unknown one, which is logged.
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
  Ref<AudioSource> TakeVoice(std::string_view name, int limit);

  std::map<std::string, std::vector<Ref<AudioSource>>, std::less<>> voices;  // oldest first
  Ref<Object> sceneObject;
  RandomStream variation;  // its own, so that sounds leave the game's course alone
};

/// The audio manager of this run: `Sounds().Play("Buy")`.
AudioManager& Sounds();

}  // namespace engine
