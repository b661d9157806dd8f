/*
 * Starts sounds by name on a limited set of reusable voices for each name. Play loads the clip,
 * looks up its settings in the sound library, and either joins a matching start of the same frame
 * or takes a voice, sets it up and records the start. The other calls find their voices by the
 * same name. Voices can vanish with the object they hang on, so the stored references are tested
 * before use.
 */
#include "engine/audio/audio_manager.h"

#include "engine/audio/playlist_controller.h"
#include "engine/audio/sound_library.h"
#include "engine/content/assets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A sound that the library does not list plays with the default settings.
SoundGroup GroupOf(std::string_view name) {
  const auto& listed = SoundLibrary::Get().sounds;
  const auto found = listed.find(name);
  return found == listed.end() ? SoundGroup() : found->second;
}

// A paused voice does not count as sounding, so TakeVoice may reuse it; one waiting out its delay
// does count.
bool IsSounding(const Ref<AudioSource>& voice) { return voice && voice->IsPlaying(); }

}  // namespace

AudioManager& Sounds() { return RunState<AudioManager>(); }

Ref<AudioSource> AudioManager::Play(std::string_view name, const PlayOptions& options) {
  if (name.empty()) return nullptr;
  const auto clip = TryLoad<AudioClip>(fmt::format("Sounds/{}", name));
  if (!clip) {
    LogError("There is no sound named \"{}\"", name);
    return nullptr;
  }

  const SoundGroup group = GroupOf(name);
  // Comes before TakeVoice, so that a repeated start neither uses up a voice nor cuts one off.
  if (const Ref<AudioSource> started = Restarted(name, options, group.volume * options.volume))
    return started;
  const Ref<AudioSource> voice = TakeVoice(name, group.voices);
  voice->object->SetParent(options.at ? options.at : SceneObject(), Keep::LocalPose);
  voice->spatialBlend = options.at ? 1 : 0;
  voice->clip = clip;
  voice->loop = group.loop;
  voice->volume = group.volume * options.volume;
  // A spread of 0.1 gives a factor between 0.9 and 1.1.
  voice->pitch = options.pitch * (1 + variation.Float(-group.pitchSpread, group.pitchSpread));
  // Comes after the settings, because the device is handed them as the voice starts. A voice that
  // was still sounding is stopped first.
  voice->PlayAfter(options.delay);
  lastStarts[std::string(name)] = {Time().frame, options.delay, options.at, voice};
  return voice;
}

void AudioManager::FadeOut(std::string_view name, float seconds) {
  const auto found = voices.find(name);
  if (found == voices.end()) return;
  for (const Ref<AudioSource>& voice : found->second) {
    if (voice) voice->FadeOut(seconds);
  }
}

bool AudioManager::IsPlaying(std::string_view name) const {
  const auto found = voices.find(name);
  return found != voices.end() && std::ranges::any_of(found->second, IsSounding);
}

void AudioManager::StopEverything() {
  for (const auto& entry : voices) Stop(entry.first);
  Playlists().Stop();
}

Ref<Object> AudioManager::SceneObject() {
  if (!sceneObject) sceneObject = NewObject("AudioManager");
  return sceneObject;
}

/// The voice that this frame already started alike, now at the louder of the two volumes. Many hits in one
/// frame, or many signs that appear together, would otherwise add up to one sound far too loud.
Ref<AudioSource> AudioManager::Restarted(std::string_view name, const PlayOptions& options, float volume) {
  const auto found = lastStarts.find(name);
  if (found == lastStarts.end()) return nullptr;
  const Start& last = found->second;
  if (last.frame != Time().frame || last.delay != options.delay || last.at != options.at || !last.voice ||
      last.voice->IsStopped()) {
    return nullptr;
  }
  // Starts at 0.4 and 0.7 play at 0.7, not 1.1. The pitch of the first start stays.
  last.voice->volume = std::max(last.voice->volume, volume);
  return last.voice;
}

/// An idle voice, else a new one, else the oldest.
Ref<AudioSource> AudioManager::TakeVoice(std::string_view name, int limit) {
  auto& group = voices[std::string(name)];
  std::erase_if(group, [](const Ref<AudioSource>& voice) { return !voice || !voice->IsEnabled(); });

  auto taken = std::ranges::find_if_not(group, IsSounding);
  if (taken == group.end()) {
    // Even a limit of 0 allows one voice.
    if (std::ssize(group) < std::max(limit, 1)) {
      return group.emplace_back(NewObject(fmt::format("{} voice", name))->Add<AudioSource>());
    }
    taken = group.begin();
  }
  // Keeps the order by age: taking B from A, B, C leaves A, C, B, so the front is the next to be
  // cut off.
  std::rotate(taken, taken + 1, group.end());
  return group.back();
}

}  // namespace engine
