/*
 * Holds the references and playback state through which a scene lists a folder's videos, loads one
 * by name and steers its playback. The simple controls forward straight to scrMedia, so it must be
 * set before they are used. Each change of speed made here passes through SetSpeed, which keeps
 * currentSpeed in step with the player.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "promotion/views/promot_video_player.h"

namespace services {

/// The controls of the scene that plays the videos of a folder.
class MedaiPlayerTestDemo : public engine::Component {
 public:
  using Names = std::vector<std::string>;

  engine::Ref<engine::InputField> folderInputField, videoFileInputField;
  Names videoFormats = {"mp4"};
  std::string videoFolder = "/storage/emulated/0/DCIM/Camera/Video";
  std::vector<engine::Ref<engine::Button>> buttons;  ///< one for each file
  Names streamAssetVideoFiles;                       ///< for a device on which that folder cannot be listed
  engine::Ref<engine::Text> infoText, stateInfoText;
  engine::Ref<engine::Toggle> videoSoundMute;
  float currentSpeed = 1;
  // The starting currentSpeed of 1 is the second entry of this list.
  std::vector<float> speedList = {0.5f, 1, 2, 4};
  std::string currentVideoName = "sample.mp4";
  engine::Ref<PromotSystem::PromotVideoPlayer> videoPlayer;
  engine::Ref<engine::VideoPlayer> scrMedia;

  void ScanVideoFile();
  void ScanStreamAssetVideoFiles();
  void ChangeToStreamFolder();
  void ChangeToCacheDir();
  void LoadVideo();
  void LoadVideo(const std::string& name);
  void ChangeMuteState(bool mute);
  // The loop flag lives in the player alone, so there is no copy here to keep in step.
  void ToggleInverseLoop() { scrMedia->loop = !scrMedia->loop; }
  void NextSpeed();
  void NormalSpeed() { SetSpeed(1); }
  // The assignment runs from right to left: NormalSpeed passes 1, currentSpeed becomes 1, and the
  // player then takes that value. The speed need not be one of speedList.
  void SetSpeed(float speed) { scrMedia->speed = currentSpeed = speed; }
  // Does exactly what Stop does; the references to the player stay set.
  void UnLoad() { Stop(); }
  void Stop() { scrMedia->Stop(); }
  void Pause() { scrMedia->Pause(); }
  void Play();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void BindField(const engine::Ref<engine::InputField>& field, std::string& value);
  Names ScanVideoFiles(std::string folder) const;
  void ChangeToFolder(const std::string& folder, bool streaming);
  void FreshButtonText();
  void OnPlayVideoButtonClick(std::size_t index);
  void OnEnd() const;
  void FreshStateInfo();
  void FreshAudioSourceState();

  bool isStreamAssetFileFolder = false;
  Names videoFiles;
};

}  // namespace services
