#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace shell {

/// Starts a menu's music, unless it is playing already. It also shows the one-time "ToNext" hint.
class BGMStayCtrl : public engine::Component {
 public:
  std::string MusicName = "Cover";

  void PlayBGM();

 private:
  void OnFirstFrame() override;
};

/// Plays a sound when a button or an animation calls for it.
class AudioPlaySound : public engine::Component {
 public:
  std::string audioGroupName;

  void PlaySound();
};

/// Plays a sound from its first frame until it is disabled.
class SceneSoundPlay : public engine::Component {
 public:
  std::string soundName = "Water_OceanLoop";

 private:
  void OnFirstFrame() override;
  void OnDisabled() override;
};

/// Gives its object a source that holds a click, for the content to play.
class ButtonSound : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> click;
  engine::Ref<engine::AudioSource> source;

 private:
  void OnFirstFrame() override;
};

/// A second name for ButtonSound.
class ButtonSoundOnClick : public ButtonSound {};

/// A marker without behaviour.
class DelayEnterAudioListence : public engine::Component {};

}  // namespace shell
