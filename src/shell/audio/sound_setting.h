#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class Toggle;
}  // namespace engine

namespace shell {

/// The switches for sound effects and music: the toggles that show them, and the sources that follow them.
class SoundSetting : public engine::Component {
 public:
  using Sources = std::vector<engine::Ref<engine::AudioSource>>;

  bool debugLog = false;
  bool addChangeEventListener = true;
  engine::Ref<engine::Toggle> sound;
  engine::Ref<engine::Toggle> music;
  Sources viewAdditionSoundList;
  Sources viewAdditionSoundMuteInTimeFreezeList;
  Sources viewAdditionMusicList;

  static bool MixerMuted();
  static void SetMixerMuted(bool muted);
  static bool MusicMuted();
  static void SetMusicMuted(bool muted);
  static bool IsTimeFreeze();

  /// Makes sources follow the effects switch and, if asked, fall silent while time is frozen.
  static void AdditionSoundAudio(const engine::Ref<engine::AudioSource>& source, bool muteInTimeFreeze);
  static void AdditionSoundAudio(const Sources& sources, bool muteInTimeFreeze);
  /// Makes sources follow the music switch.
  static void AdditionMusicAudio(const engine::Ref<engine::AudioSource>& source);
  static void AdditionMusicAudio(const Sources& sources);
  /// Muting also pauses a source, and unmuting lets it go on.
  static void ToggleMute(const Sources& sources, bool mute);

  static void PlaySound(std::string_view name, float volume = 1, float pitch = 1, float delay = 0);
  /// The sound is heard from `parent`; the position plays no part.
  static void PlaySound(std::string_view name, engine::Vec3 position,
                        const engine::Ref<engine::Object>& parent, float volume = 1, float pitch = 1,
                        float delay = 0);
  static void PlaySoundDelay(std::string_view name, float delay) { PlaySound(name, 1, 1, delay); }
  static engine::Ref<engine::AudioSource> PlaySoundWithReturn(std::string_view name, float volume);
  static void StopSound(std::string_view name);
  static void FadeOutAllOfSound(std::string_view name, float seconds);

  static void PlayMusic(const std::string& playlist, float delay = 0, bool realTime = false);
  /// Leaves the playlist alone if it is playing already.
  static void StartPlaylist(std::string_view playlist);
  static void PauseMusic();
  static void ResumeMusic();
  static void StopMusic();

  /// Makes sure of the lasting object that watches for freezes in scenes without a settings screen.
  static void CheckTimeFreezeCheckerManager();
  static void CheckTimeScaleAdditionMixerMuted();
  static void ForceAllFreshState();

  void Init();
  void FreshState();
  void FreshStaticList();
  void OnSound(bool on);
  void OnMusic(bool on);
  void OnSoundToggle();
  void OnMusicToggle();
  /// Applies both switches anew in each new scene.
  void CheckAudioManager();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void ShowSwitch(std::string_view kind, const engine::Ref<engine::Toggle>& toggle, bool on);
  void Trace(std::string_view step) const;

  engine::Ref<engine::Object> audioManager;
  std::string nowScene;
  bool hasInit = false;
};

/// The name under which a settings screen may carry its SoundSetting.
class Music : public SoundSetting {};

}  // namespace shell
