/*
 * Keeps an effects switch and a music switch, and applies them to bus volumes, enlisted sources,
 * the playlist and any toggles on screen. The state is shared by the run, so the static methods
 * work from anywhere. Each instance shows the switches on its own toggles and polls every frame
 * for a time freeze or a new scene. One lasting instance, made on demand, keeps that polling going
 * between settings screens.
 */
#include "shell/audio/sound_setting.h"

#include "engine/audio/audio_manager.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "shell/time/time_manager.h"

namespace shell {
namespace {

using engine::AudioSource;
using engine::Bus;
using engine::Ref;
using Sources = SoundSetting::Sources;

/// What all SoundSettings of a run share.
struct SharedSoundState {
  std::vector<Ref<SoundSetting>> soundSettingList;
  // These sources follow the effects switch alone and go on sounding through a time freeze, unlike
  // those in the next list.
  Sources additionSoundList;
  Sources additionSoundMuteInTimeFreezeList;
  Sources additionMusicList;
  bool preNotMuteTimeFreeze = false;  ///< the freeze state last applied to the freeze list
  // Besides polling, this instance owns the timers of delayed music.
  Ref<SoundSetting> TimeFreezeChecker;
};

SharedSoundState& Shared() { return engine::RunState<SharedSoundState>(); }

template <class T>
void DropDestroyed(std::vector<Ref<T>>& list) {
  // This relies on a reference to a destroyed object comparing equal to an empty one.
  std::erase(list, Ref<T>());
}

void Enlist(Sources& list, const Ref<AudioSource>& source, bool muted) {
  DropDestroyed(list);
  // Empty and already enlisted sources are left untouched, so registering a source twice does not
  // have it toggled twice.
  if (!source || engine::Holds(list, source)) return;
  list.push_back(source);
  source->mute = muted;
}

}  // namespace

COMPONENT(SoundSetting, engine::Component,
          FIELDS(debugLog, addChangeEventListener, sound, music, viewAdditionSoundList,
                 viewAdditionSoundMuteInTimeFreezeList, viewAdditionMusicList),
          METHODS(Init, FreshState, ForceAllFreshState, OnSound, OnMusic, OnSoundToggle, OnMusicToggle));
COMPONENT(Music, SoundSetting);

bool SoundSetting::MixerMuted() { return engine::IsMuted(Bus::Effects); }

void SoundSetting::SetMixerMuted(bool muted) {
  engine::StoreVolume(Bus::Effects, muted ? 0 : 1);
  ToggleMute(Shared().additionSoundList, muted);
  // Muting reaches the freeze list at any time, but unmuting during a freeze must leave it silent.
  // CheckTimeScaleAdditionMixerMuted lets those sources go on once time runs again.
  if (muted || !IsTimeFreeze()) ToggleMute(Shared().additionSoundMuteInTimeFreezeList, muted);
}

bool SoundSetting::MusicMuted() { return engine::IsMuted(Bus::Music); }

void SoundSetting::SetMusicMuted(bool muted) {
  engine::StoreVolume(Bus::Music, muted ? 0 : 1);
  ToggleMute(Shared().additionMusicList, muted);
  muted ? PauseMusic() : ResumeMusic();
}

bool SoundSetting::IsTimeFreeze() { return TimeManager::IsTimeFreeze(); }

void SoundSetting::AdditionSoundAudio(const Ref<AudioSource>& source, bool muteInTimeFreeze) {
  // Sources in the freeze list depend on an instance that polls in OnFrame, so one has to exist
  // from here on.
  CheckTimeFreezeCheckerManager();
  Enlist(muteInTimeFreeze ? Shared().additionSoundMuteInTimeFreezeList : Shared().additionSoundList, source,
         MixerMuted());
}

void SoundSetting::AdditionSoundAudio(const Sources& sources, bool muteInTimeFreeze) {
  for (const Ref<AudioSource>& source : sources) AdditionSoundAudio(source, muteInTimeFreeze);
  // Enlist skips sources it already holds, so this brings those in line with the switch too.
  ToggleMute(sources, MixerMuted());
}

void SoundSetting::AdditionMusicAudio(const Ref<AudioSource>& source) {
  Enlist(Shared().additionMusicList, source, MusicMuted());
}

void SoundSetting::AdditionMusicAudio(const Sources& sources) {
  for (const Ref<AudioSource>& source : sources) AdditionMusicAudio(source);
  ToggleMute(sources, MusicMuted());
}

void SoundSetting::ToggleMute(const Sources& sources, bool mute) {
  for (const Ref<AudioSource>& source : sources) {
    // Acting only on a change keeps repeated calls from resuming a source that its owner has
    // paused. Destroyed sources may still be in the list and are passed over.
    if (!source || source->mute == mute) continue;
    source->mute = mute;
    mute ? source->Pause() : source->Unpause();
  }
}

void SoundSetting::PlaySound(std::string_view name, float volume, float pitch, float delay) {
  engine::Sounds().Play(name, {.volume = volume, .pitch = pitch, .delay = delay});
}

void SoundSetting::PlaySound(std::string_view name, engine::Vec3, const Ref<engine::Object>& parent,
                             float volume, float pitch, float delay) {
  engine::Sounds().Play(name, {.volume = volume, .pitch = pitch, .delay = delay, .at = parent});
}

Ref<AudioSource> SoundSetting::PlaySoundWithReturn(std::string_view name, float volume) {
  return engine::Sounds().Play(name, {.volume = volume});
}

void SoundSetting::StopSound(std::string_view name) { engine::Sounds().Stop(name); }

void SoundSetting::FadeOutAllOfSound(std::string_view name, float seconds) {
  engine::Sounds().FadeOut(name, seconds);
}

void SoundSetting::PlayMusic(const std::string& playlist, float delay, bool realTime) {
  if (delay <= 0) return StartPlaylist(playlist);
  CheckTimeFreezeCheckerManager();
  // The timer hangs on the lasting checker, so a scene change does not cancel it. The name is
  // captured by value because the caller's string may be gone when the delay ends.
  tween::After(Shared().TimeFreezeChecker.Pointer(), delay, [playlist] {
    StartPlaylist(playlist);
  }).Unscaled(realTime);
}

void SoundSetting::StartPlaylist(std::string_view playlist) {
  engine::PlaylistController& controller = engine::Playlists();
  if (!controller.IsPlaying() || controller.PlaylistName() != playlist) controller.Start(playlist);
}

void SoundSetting::PauseMusic() { engine::Playlists().Pause(); }

void SoundSetting::ResumeMusic() { engine::Playlists().Unpause(); }

void SoundSetting::StopMusic() { engine::Playlists().Stop(); }

void SoundSetting::CheckTimeFreezeCheckerManager() {
  if (Shared().TimeFreezeChecker) return;
  const Ref<engine::Object> checker = engine::NewObject("SoundsTimeFreezeChecker");
  checker->KeepAcrossScenes();
  // The reference must be stored before the checker's first frame, since its Init calls this
  // method again and would otherwise make another object.
  Shared().TimeFreezeChecker = checker->Add<SoundSetting>();
}

void SoundSetting::CheckTimeScaleAdditionMixerMuted() {
  // Returning without updating preNotMuteTimeFreeze leaves the difference standing, so OnFrame
  // keeps calling until effects are switched on and the freeze state can be applied.
  if (MixerMuted()) return;
  Shared().preNotMuteTimeFreeze = IsTimeFreeze();
  ToggleMute(Shared().additionSoundMuteInTimeFreezeList, IsTimeFreeze());
}

void SoundSetting::ForceAllFreshState() {
  DropDestroyed(Shared().soundSettingList);
  // Setting a toggle can set off its listeners, so the loop runs over a copy that they cannot
  // change.
  for (const Ref<SoundSetting>& setting : std::vector(Shared().soundSettingList)) {
    if (setting) setting->FreshState();
  }
}

void SoundSetting::OnFirstFrame() {
  Shared().soundSettingList.emplace_back(this);
  Init();
}

void SoundSetting::Init() {
  // Init can be called from outside as well as from the first frame; a second pass would attach
  // the toggle listeners twice.
  if (std::exchange(hasInit, true)) return;
  CheckTimeFreezeCheckerManager();
  if (addChangeEventListener) {
    if (sound) sound->onChanged.Listen(this, [this](bool on) { OnSound(on); });
    if (music) music->onChanged.Listen(this, [this](bool on) { OnMusic(on); });
  }
  FreshState();
  FreshStaticList();
}

void SoundSetting::FreshState() {
  Trace("FreshState");
  // Toggles show the opposite of the stored state: on means audible, so muted effects give an
  // unticked toggle.
  ShowSwitch("sound", sound, !MixerMuted());
  ShowSwitch("music", music, !MusicMuted());
}

void SoundSetting::ShowSwitch(std::string_view kind, const Ref<engine::Toggle>& toggle, bool on) {
  if (!toggle) return;
  toggle->SetOn(on);
  Trace(fmt::format("{} toggle item ({}) -> set isOn {} ->", kind, toggle->object->name, engine::ToText(on)));
}

// The view lists are copies, so sources enlisted later do not appear until this runs again, and
// editing them mutes nothing.
void SoundSetting::FreshStaticList() {
  viewAdditionSoundList = Shared().additionSoundList;
  viewAdditionSoundMuteInTimeFreezeList = Shared().additionSoundMuteInTimeFreezeList;
  viewAdditionMusicList = Shared().additionMusicList;
}

void SoundSetting::OnSound(bool on) {
  Trace(fmt::format("OnSound set isOn {} ->", engine::ToText(on)));
  SetMixerMuted(!on);
}

void SoundSetting::OnMusic(bool on) {
  Trace(fmt::format("OnMusic set isOn {} ->", engine::ToText(on)));
  SetMusicMuted(!on);
}

void SoundSetting::OnSoundToggle() {
  // A plain button carries no on or off value, so the state is flipped here and then pushed to the
  // toggles of every started setting.
  SetMixerMuted(!MixerMuted());
  ForceAllFreshState();
}

void SoundSetting::OnMusicToggle() {
  SetMusicMuted(!MusicMuted());
  ForceAllFreshState();
}

void SoundSetting::OnFrame() {
  if (Shared().preNotMuteTimeFreeze != IsTimeFreeze()) CheckTimeScaleAdditionMixerMuted();
  CheckAudioManager();
}

void SoundSetting::CheckAudioManager() {
  if (nowScene == engine::SceneName()) return;
  nowScene = engine::SceneName();
  // A living sound object has outlasted the scene change and needs no new setup.
  if (audioManager) return;
  audioManager = engine::Sounds().SceneObject();
  // Writing each switch back with its own value looks redundant, but it applies the volume, mutes
  // and pauses again for the new sound object.
  SetMusicMuted(MusicMuted());
  SetMixerMuted(MixerMuted());
}

void SoundSetting::Trace(std::string_view step) const {
  if (debugLog) engine::LogError("{} -> {} {}", object->name, step, static_cast<float>(engine::Time().real));
}

}  // namespace shell
