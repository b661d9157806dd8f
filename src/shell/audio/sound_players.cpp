/*
 * Small components that tie sounds to moments in an object's life, such as its first frame or its
 * disabling. Sounds and playlists are started by name through the shared audio manager or
 * SoundSetting.
 */
#include "shell/audio/sound_players.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "engine/storage/preferences.h"
#include "shell/audio/sound_setting.h"
#include "shell/ui/tweens/ui_tween.h"

namespace shell {

COMPONENT(BGMStayCtrl, engine::Component, FIELDS(MusicName), METHODS(PlayBGM));
COMPONENT(AudioPlaySound, engine::Component, FIELDS(audioGroupName), METHODS(PlaySound));
COMPONENT(SceneSoundPlay, engine::Component, FIELDS(soundName));
COMPONENT(ButtonSound, engine::Component, FIELDS(click, source));
COMPONENT(ButtonSoundOnClick, ButtonSound);
COMPONENT(DelayEnterAudioListence, engine::Component);

void BGMStayCtrl::OnFirstFrame() {
  CallLater("PlayBGM", 0.1f);
  // A stored 1 means the hint is due. Writing 2 afterwards keeps later menu visits from showing it
  // again.
  if (engine::Prefs().GetInt("FristTime") == 1) {
    UITween::ShowTween("ToNext");
    engine::Prefs().SetInt("FristTime", 2);
  }
}

void BGMStayCtrl::PlayBGM() { SoundSetting::StartPlaylist(MusicName); }

void AudioPlaySound::PlaySound() { engine::Sounds().Play(audioGroupName); }

void SceneSoundPlay::OnFirstFrame() { engine::Sounds().Play(soundName); }

// The sound is stopped by name, so soundName must not change between the first frame and this
// call.
void SceneSoundPlay::OnDisabled() { engine::Sounds().Stop(soundName); }

void ButtonSound::OnFirstFrame() {
  source = object->Add<engine::AudioSource>();
  source->clip = click;
}

}  // namespace shell
