#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"

namespace engine {

struct Playlist;

/// Plays the music: one playlist at a time, round and round, and on through scene changes.
class PlaylistController {
 public:
  PlaylistController();

  /// From its first clip. An empty name changes nothing; nor does an unknown one, which is logged.
  void Start(std::string_view name);
  /// Tunes in to one clip of the playlist started last, and repeats it. An unknown clip is logged.
  void PlayClip(std::string_view clipName);
  void Stop();
  void Pause();
  void Unpause();

  bool IsPlaying() const { return current && current->IsPlaying(); }
  /// Of the playlist and the clip started last, also once they are stopped.
  const std::string& PlaylistName() const { return playlistName; }
  std::string ClipName() const;

 private:
  void PlayAt(std::size_t index, bool repeat);
  void GoOnWhenClipEnds();

  const Playlist* playlist = nullptr;
  std::string playlistName;
  std::size_t clipIndex = 0;
  bool started = false;
  Ref<AudioSource> current;
  Ref<AudioSource> fading;
};

/// The playlist controller of this run: `Playlists().Start("Cover")`.
PlaylistController& Playlists();

}  // namespace engine
