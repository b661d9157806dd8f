#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/value_type.h"

namespace engine {

/// How a named sound plays. Its clip is "Sounds/" and the name.
struct SoundGroup {
  float volume = 1;
  float pitchSpread = 0;  ///< each voice's pitch is off by up to this much
  int voices = 4;         ///< one more takes over the oldest
  bool loop = false;
};

/// Tunes that follow each other. A clip is "Sounds/Music/" and its name.
struct Playlist {
  std::vector<std::string> clips;
  float volume = 1;
};

/// The content's sound groups and playlists.
struct SoundLibrary : Asset {
  std::map<std::string, SoundGroup, std::less<>> sounds;
  std::map<std::string, Playlist, std::less<>> playlists;

  static const SoundLibrary& Get();
};

}  // namespace engine
