#include "services/demo/medai_player_test_demo.h"

#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "promotion/cache/promot_cache.h"
#include "services/dialogs/exit_game.h"
#include "services/log_time.h"

namespace services {

COMPONENT(MedaiPlayerTestDemo, engine::Component,
          FIELDS(folderInputField, videoFileInputField, videoFormats, videoFolder, buttons,
                 streamAssetVideoFiles, infoText, stateInfoText, videoSoundMute, currentSpeed, speedList,
                 currentVideoName, videoPlayer, scrMedia),
          METHODS(ScanVideoFile, ScanStreamAssetVideoFiles, ChangeToStreamFolder, ChangeToCacheDir, LoadVideo,
                  ChangeMuteState, ToggleInverseLoop, NextSpeed, NormalSpeed, SetSpeed, UnLoad, Stop, Pause,
                  Play));

using engine::ToText;
using PromotSystem::PromotVideoPlayer;
using PromotSystem::SetText;

void MedaiPlayerTestDemo::OnFirstFrame() {
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    buttons[index]->onClick.Listen(this, [this, index] { OnPlayVideoButtonClick(index); });
  }
  ChangeToCacheDir();
  BindField(folderInputField, videoFolder);
  BindField(videoFileInputField, currentVideoName);
  if (!scrMedia) return;
  scrMedia->onEnd.Listen(this, [this] { OnEnd(); });
  if (!videoSoundMute) return;
  videoSoundMute->SetOn(PromotVideoPlayer::GetMute(scrMedia));
  videoSoundMute->onChanged.Listen(this, [this](bool mute) { ChangeMuteState(mute); });
}

void MedaiPlayerTestDemo::BindField(const engine::Ref<engine::InputField>& field, std::string& value) {
  if (!field) return;
  field->text = value;
  field->onEndEdit.Listen(this, [&value](const std::string& text) { value = text; });
}

void MedaiPlayerTestDemo::OnFrame() {
  if (scrMedia) {
    FreshStateInfo();
    FreshAudioSourceState();
  }
  if (engine::Input().WentUp(engine::Key::Escape)) ExitGame::QuitGame();
}

MedaiPlayerTestDemo::Names MedaiPlayerTestDemo::ScanVideoFiles(std::string folder) const {
  if (folder.ends_with('/')) folder.pop_back();
  Names names;
  if (engine::files::FolderExists(folder)) {
    for (const engine::files::Entry& file : engine::files::List(folder)) {
      const std::string extension = engine::ToLower(engine::Split(file.name, ".").back());
      if (engine::Holds(videoFormats, extension)) names.push_back(file.name);
    }
  }
  engine::LogError("ScanVideoFile: {} in Folder{}->{}", names.size(), folder, GameTime());
  return names;
}

void MedaiPlayerTestDemo::ScanVideoFile() {
  if (isStreamAssetFileFolder && !streamAssetVideoFiles.empty()) {
    engine::LogInfo("ScanVideoFile. use streamAssetVideoFiles , count:({0})", streamAssetVideoFiles.size());
    videoFiles = streamAssetVideoFiles;
  } else {
    videoFiles = ScanVideoFiles(videoFolder);
  }
  FreshButtonText();
  SetText(folderInputField, videoFolder);
}

void MedaiPlayerTestDemo::ScanStreamAssetVideoFiles() {
  streamAssetVideoFiles = ScanVideoFiles(engine::TheDevice().StreamingFolder());
}

void MedaiPlayerTestDemo::ChangeToStreamFolder() {
  ChangeToFolder(engine::TheDevice().StreamingFolder(), true);
}

void MedaiPlayerTestDemo::ChangeToCacheDir() {
  ChangeToFolder(PromotSystem::PromotCache::CachesDir(), false);
}

void MedaiPlayerTestDemo::ChangeToFolder(const std::string& folder, bool streaming) {
  engine::LogInfo("ScanVideoFile. isStreemFolder {0}, Path:({1})", ToText(streaming), folder);
  isStreamAssetFileFolder = streaming;
  videoFolder = folder;
  ScanVideoFile();
}

void MedaiPlayerTestDemo::FreshButtonText() {
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    SetText(buttons[index]->object->GetInChildren<engine::Text>(),
            index < videoFiles.size() ? videoFiles[index] : "Null");
  }
}

void MedaiPlayerTestDemo::OnPlayVideoButtonClick(std::size_t index) {
  if (index >= videoFiles.size()) {
    return engine::LogInfo("OnPlayVideoButtonClick. error button Index:({0}/{1}): ", index,
                           videoFiles.size());
  }
  const std::string& file = videoFiles[index];
  engine::LogInfo("OnPlayVideoButtonClick. Index:({0}/{1}): ({2}): TempError:({3})", index, videoFiles.size(),
                  file, videoFolder + "/" + file);
  LoadVideo(engine::files::Join(videoFolder, file));
}

void MedaiPlayerTestDemo::LoadVideo(const std::string& name) {
  currentVideoName = name;
  SetText(videoFileInputField, name);
  LoadVideo();
}

void MedaiPlayerTestDemo::LoadVideo() {
  engine::LogInfo("LoadVideo:{} -> {}", currentVideoName, GameTime());
  if (videoPlayer) videoPlayer->SetVideoFilePath(currentVideoName);
}

void MedaiPlayerTestDemo::ChangeMuteState(bool mute) {
  engine::LogError("ChangeMuteState{} -> {}", ToText(mute), GameTime());
  PromotVideoPlayer::SetMute(scrMedia, mute);
  FreshAudioSourceState();
}

void MedaiPlayerTestDemo::NextSpeed() {
  if (speedList.empty()) return;
  const auto present = std::ranges::find(speedList, currentSpeed);
  SetSpeed(speedList.end() - present > 1 ? present[1] : speedList.front());
}

void MedaiPlayerTestDemo::Play() {
  if (scrMedia->IsPaused()) scrMedia->Stop();
  scrMedia->Play();
}

void MedaiPlayerTestDemo::OnEnd() const {
  engine::LogError("Play End: ({0}) -> {1}", scrMedia->url, GameTime());
}

void MedaiPlayerTestDemo::FreshAudioSourceState() {
  SetText(infoText, " -> mute :" + ToText(PromotVideoPlayer::GetMute(scrMedia)));
}

void MedaiPlayerTestDemo::FreshStateInfo() {
  const engine::VideoPlayer& media = *scrMedia;
  const glm::ivec2 size(media.Picture() ? media.Picture()->Size() : engine::Vec2(0));
  SetText(stateInfoText,
          fmt::format(" ->loop {} ->Szie :({} , {}) -> texture size {} ->Speed :{} ->Duration :({} / {})"
                      " \n->State :-> isPlaying {}-> isPaused {}-> isPrepared {}",
                      ToText(media.loop), size.x, size.y,
                      media.Picture() ? fmt::format("{}.{}", size.x, size.y) : " null", media.speed,
                      media.Frame(), media.FrameCount(), ToText(media.IsPlaying()), ToText(media.IsPaused()),
                      ToText(media.IsPrepared())));
}

}  // namespace services
