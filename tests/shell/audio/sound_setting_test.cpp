/*
 * Checks what can be heard as the sound and music switches, the time scale, the scene and the
 * camera's position change. The tests build objects from text, let frames or seconds pass so that
 * components can react, and then read mute and play state. Switch state lives outside the screens
 * that show it, so one test reads it from a second screen and again after a restart.
 */
#include "shell/audio/sound_setting.h"

#include "engine/audio/audio_manager.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "shell/audio/environment_sound.h"
#include "shell/time/time_manager.h"
#include "support/world_test.h"

namespace shell {
namespace {

using engine::AudioSource;
using engine::Playlists;
using engine::Ref;

class SoundSettingTest : public test::WorldTest {
 protected:
  Ref<SoundSetting> MakeSettingsScreen() {
    const auto screen = Make<SoundSetting>(R"(
      Music: {sound: SoundSwitch, music: MusicSwitch}
      children: [{name: SoundSwitch, Toggle: {}}, {name: MusicSwitch, Toggle: {}}]
    )");
    Frames(2);
    return screen;
  }

  // The source is set to play on enable, so registering it is the one step left before a freeze
  // can silence it.
  Ref<AudioSource> MakeMotor() {
    const auto motor =
        Make<AudioSource>("AudioSource: {clip: Sounds/EngineLoop, loop: true, playOnEnable: true}");
    SoundSetting::AdditionSoundAudio(motor, true);
    return motor;
  }

  // Two frames follow the change, so callers read sources that have already reacted to the new
  // scale.
  void SetTimeScale(float scale) {
    TimeManager::SetScale(scale);
    Frames(2);
  }
};

TEST_F(SoundSettingTest, TheSwitchesStartOnShowOnEveryScreenAndSurviveARestart) {
  const auto first = MakeSettingsScreen();
  const auto second = MakeSettingsScreen();
  EXPECT_TRUE(first->sound->isOn && first->music->isOn);

  // One toggle on the first screen must also turn the second screen's switch, which was built
  // earlier and not touched.
  first->OnSoundToggle();
  EXPECT_FALSE(first->sound->isOn || second->sound->isOn);

  Restart();
  const auto later = MakeSettingsScreen();
  EXPECT_FALSE(later->sound->isOn);
  EXPECT_TRUE(later->music->isOn);
  later->music->SetOn(false);
  EXPECT_TRUE(SoundSetting::MusicMuted());
}

TEST_F(SoundSettingTest, AVehicleStaysQuietUntilTimeRunsAgain) {
  const auto motor = MakeMotor();
  SetTimeScale(0);
  EXPECT_TRUE(motor->mute && !motor->IsPlaying());

  // Muting and unmuting the mixer in mid-freeze must not wake the motor, because the freeze holds
  // its own mute until the scale leaves 0.
  SoundSetting::SetMixerMuted(true);
  Frames();
  SoundSetting::SetMixerMuted(false);
  Frames();
  EXPECT_TRUE(motor->mute);
  EXPECT_FALSE(MakeMotor()->mute) << "a source that joins during a freeze waits for the next";

  SetTimeScale(1);
  EXPECT_TRUE(!motor->mute && motor->IsPlaying());
}

TEST_F(SoundSettingTest, MusicThatIsOffStaysPausedInTheNextScene) {
  AddFile("Scenes/Next.scene.yaml", "children: []");
  // The order matters: music is off before the playlist is requested, so the request has to be
  // kept silently across the load and begin when the mute is lifted.
  MakeSettingsScreen()->OnMusic(false);
  SoundSetting::StartPlaylist("Cover");
  engine::LoadScene("Next");
  Frames(3);
  EXPECT_FALSE(Playlists().IsPlaying());
  SoundSetting::SetMusicMuted(false);
  EXPECT_TRUE(Playlists().IsPlaying());
}

TEST_F(SoundSettingTest, StartingThePlaylistThatPlaysChangesNothing) {
  SoundSetting::StartPlaylist("InGame");
  // Radio3 marks a place inside InGame; a repeated start that began the list again would lose it.
  Playlists().PlayClip("Radio3");
  SoundSetting::StartPlaylist("InGame");
  EXPECT_EQ(Playlists().ClipName(), "Radio3");

  SetTimeScale(0);
  SoundSetting::PlayMusic("Cover", 0.2f, false);
  SoundSetting::PlayMusic("GIFT", 0.1f, true);
  Seconds(1);
  EXPECT_EQ(Playlists().PlaylistName(), "GIFT");
}

TEST_F(SoundSettingTest, SceneComponentsStartAndStopTheirSounds) {
  engine::Prefs().SetInt("FristTime", 1);
  const auto menu = Make("{BGMStayCtrl: {}, SceneSoundPlay: {}}");
  Seconds(0.2);
  EXPECT_EQ(Playlists().PlaylistName(), "Cover");
  EXPECT_EQ(engine::Prefs().GetInt("FristTime"), 2);
  EXPECT_TRUE(engine::Sounds().IsPlaying("Water_OceanLoop"));
  menu->SetActive(false);
  EXPECT_FALSE(engine::Sounds().IsPlaying("Water_OceanLoop"));
}

TEST_F(SoundSettingTest, APlaceSoundsWhileTheCameraIsNear) {
  const auto farm = Make<GameEnvironmentSound>(R"(
    tag: sound
    BoxCollider: {trigger: true}
    AudioSource: {}
    GameEnvironmentSound: {sounds: [Sounds/Cow, Sounds/Horse]}
  )");
  const auto camera = Make(R"(
    RigidBody: {kinematic: true}
    BoxCollider: {trigger: true}
    SoundCameraTrigger: {}
  )");
  Seconds(4.5);
  EXPECT_TRUE(farm->audio->IsPlaying());
  // 50 units takes the camera's box out of the farm's, and the sound gets 4 seconds to end.
  camera->SetPosition({50, 0, 0});
  Seconds(4);
  EXPECT_FALSE(farm->audio->IsPlaying());
}

}  // namespace
}  // namespace shell
