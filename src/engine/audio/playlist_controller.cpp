/*
 * Plays a playlist's clips in turn on two sources that swap roles, so the old clip can fade out
 * while the new one starts. Start and PlayClip both lead to PlayAt, which calls Stop to swap the
 * sources and then loads the clip into the free one. A check in each frame's sound phase moves on
 * when a clip has run out.
 */
#include "engine/audio/playlist_controller.h"

#include "engine/audio/sound_library.h"
#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr float kFadeSeconds = 0.3f;

Ref<AudioSource> NewMusicSource() {
  const Ref<Object> holder = NewObject("Playlist voice");
  holder->KeepAcrossScenes();
  const Ref<AudioSource> source = holder->Add<AudioSource>();
  source->bus = Bus::Music;
  return source;
}

}  // namespace

PlaylistController& Playlists() { return RunState<PlaylistController>(); }

PlaylistController::PlaylistController() {
  EveryFrame(Phase::Sound, [this] { GoOnWhenClipEnds(); });
}

void PlaylistController::Start(std::string_view name) {
  if (name.empty()) return;
  const auto& playlists = SoundLibrary::Get().playlists;
  const auto found = playlists.find(name);
  if (found == playlists.end() || found->second.clips.empty()) {
    LogError("There is no playlist named \"{}\"", name);
    return;
  }
  playlistName = name;
  playlist = &found->second;
  PlayAt(0, playlist->clips.size() == 1);
}

void PlaylistController::PlayClip(std::string_view clipName) {
  for (std::size_t index = 0; playlist && index < playlist->clips.size(); ++index) {
    if (playlist->clips[index] == clipName) return PlayAt(index, true);
  }
  LogError("The playlist \"{}\" has no clip named \"{}\"", playlistName, clipName);
}

void PlaylistController::Stop() {
  // Without this, the next frame would take the silence for a clip's end and play on.
  started = false;
  // The playing source becomes the fading one; the other, perhaps still fading from an earlier
  // change, is cut off and freed for the next clip.
  std::swap(current, fading);
  if (current) current->Stop();
  if (fading) fading->FadeOut(kFadeSeconds);
}

void PlaylistController::Pause() {
  if (current) current->Pause();
}

void PlaylistController::Unpause() {
  if (current) current->Unpause();
}

std::string PlaylistController::ClipName() const { return playlist ? playlist->clips[clipIndex] : ""; }

void PlaylistController::PlayAt(std::size_t index, bool repeat) {
  Stop();
  clipIndex = index;
  if (!current) current = NewMusicSource();
  current->clip = Load<AudioClip>("Sounds/Music/" + ClipName());
  current->volume = playlist->volume;
  current->loop = repeat;
  current->Play();
  started = true;
}

void PlaylistController::GoOnWhenClipEnds() {
  if (fading && fading->IsStopped()) fading->clip = nullptr;  // loaded again when it is due
  // After the last of three clips, (2 + 1) % 3 leads back to 0.
  if (started && current && current->IsStopped()) PlayAt((clipIndex + 1) % playlist->clips.size(), false);
}

}  // namespace engine
