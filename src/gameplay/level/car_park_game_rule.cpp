// The level while it runs. Its endings are in level_endings.cpp.
#include "gameplay/level/car_park_game_rule.h"

#include "engine/audio/audio_manager.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/camera/camera_presets.h"
#include "gameplay/level/car_park_ui_ctrl.h"
#include "gameplay/missions/guidance.h"
#include "gameplay/missions/plantation.h"
#include "gameplay/vehicle/car_machine_ctrl.h"
#include "gameplay/vehicle/party_bus.h"
#include "services/ads/sdk_manager.h"
#include "shell/data/mode_info.h"
#include "shell/data/progress.h"
#include "shell/messages/notification_center.h"
#include "shell/scenes/loading.h"
#include "shell/time/time_manager.h"
#include "shell/ui/tweens/ui_tween.h"

namespace gameplay {

using PromotSystem::InterstitialAdPosition;
using services::SDKManager;
using shell::TimeManager;

// PlayMusic, loadTip1, setCarIsKinematic and FreashLookTarget are started below by name, as
// strings, so a rename has to change those strings too.
COMPONENT(CarParkGameRule, engine::Component,
          FIELDS(star1, star2, star3, followCamera, uiCtrl, arrow, ingameMission, freeModeShow, proModeShow,
                 watchadskiplevel, ploughButton, plougToggle, MapObj, PloughObj, MusicList, EditorLevel,
                 nowMoney, timeBonusRate, arrowLookOther),
          METHODS(MissionComplete, ShowWin, CameraNextChange, BackToNormal, ShowPause, HidePause, OnMenu,
                  OnLevelSelect, OnReset, OnNextLevel, OnPolugh, ChangeToLookMain, ChangeToLookOther,
                  PlayMusic, loadTip1, setCarIsKinematic, FreashLookTarget));

shell::LevelData& CarParkGameRule::levelData() {
  // Fetched on first use for the nowlevel of that moment, then kept. OnNextLevel raising nowlevel
  // afterwards does not change which record this returns.
  if (!levelData_) levelData_ = shell::Main::Sington()->GetNowLevelData(shell::Player()->nowlevel);
  return *levelData_;
}

void CarParkGameRule::OnCreated() {
  engine::Remembered<CarParkGameRule>() = this;
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GamePlay, false);
  isFreeMode = shell::ModeInfo::GetSington()->IsInFreeMode();
  freeModeShow->SetActive(isFreeMode);
  proModeShow->SetActive(!isFreeMode);
}

void CarParkGameRule::OnFirstFrame() {
  // SuccessNode posts this message, which is how the end of a mission chain reaches the rule's own
  // MissionComplete.
  shell::Hub()->AddObserver(this, "MissionComplete");
  CallLater("PlayMusic", 0.1f);
  if (isFreeMode) {
    // Free mode returns before startDecreaseTime is set, so without EditorLevel the clock stands
    // at 1000, shown as 16:40. The level number is not read either and may still be 1, which is
    // why loadTip1 checks the mode.
    time = 1000;
    watchadskiplevel->SetActive(false);
    engine::Spawn("Level/FreeModeLevel");
    return;
  }
  level = shell::Player()->nowlevel;
  // With EditorLevel the clock counts up from 1, clear of the time-out check at zero. The time is
  // set before the threshold routine runs, because the routine compares against it.
  time = EditorLevel ? 1 : levelData().Time.Get();
  if (!EditorLevel) leveobj = engine::Spawn(fmt::format("Level/Level{}", level));
  Run(ShowStarThresholds());
  startDecreaseTime = true;
}

void CarParkGameRule::OnFrame() {
  if (EditorLevel) {
    time += engine::Time().step;
  } else if (startDecreaseTime && time > 0 && !isWin) {
    time -= engine::Time().step;
  }
  // This holds on each frame after the clock has run out; BeginEnding inside TimeOut drops the
  // repeats.
  if (time <= 0) TimeOut();
}

void CarParkGameRule::OnDestroyed() { engine::Sounds().Stop("Slime_Flow_Loop"); }

void CarParkGameRule::PlayMusic() { engine::Playlists().Start(isFreeMode ? "InFreeModeGame" : "InGame"); }

engine::Routine CarParkGameRule::ShowStarThresholds() {
  // The hardest star comes first. With 60, 40 and 20 the read-out shows 01:00 until time falls to
  // 60, then BestStar1 plays and 00:40 takes its place. A time equal to the threshold loses the
  // star, as in RevealStars.
  const float thresholds[] = {levelData().g3st, levelData().g2st, levelData().g1st};
  for (int lost = 0; lost < 3; ++lost) {
    uiCtrl->bestTime->text = CarParkUICtrl::GetTimeString(thresholds[lost]);
    while (time > thresholds[lost]) co_await engine::NextFrame();
    shell::UITween::ShowTween(fmt::format("BestStar{}", lost + 1));
  }
}

void CarParkGameRule::overKAvoCamera() {
  for (const auto& preset : userCar->object->GetAll<OverrideKavoCamera>())
    preset->OverrideTargetData(*followCamera);
}

void CarParkGameRule::initcar(bool isLoadDino) {
  StopVehicle();
  partyBus = userCar->Get<PartyBus>();
  if (level == 1) CallLater("loadTip1", 2);
  if (isLoadDino) {
    CallLater("setCarIsKinematic", 1);
  } else {
    // The order counts: this call clears isDinosaurState, without which CameraNextChange would
    // switch the dinosaur's cameras instead of stepping through the vehicle's presets.
    uiCtrl->closeDinosaurContral();
    followCamera->target = userCar->object;
    CameraNextChange();
  }
  CallRepeating("FreashLookTarget", 0.1f, 1);
}

void CarParkGameRule::StopVehicle() {
  for (const auto& part : {engine::Ref(userCar->object), userCar->Get<CarMachineCtrl>()->carTrailer}) {
    if (part) part->Get<engine::RigidBody>()->SetVelocity(engine::Vec3(0));
  }
}

void CarParkGameRule::loadTip1() {
  if (!isFreeMode && !ended_) engine::Spawn("Tip1");
}

void CarParkGameRule::setCarIsKinematic() { userCar->Get<FreshCarColliders>()->freshOpenColliders(); }

void CarParkGameRule::CameraNextChange() {
  if (isDinosaurState) return SwitchDinosaurCamera();
  if (!userCar || !userCar->canControl || cameraList.empty()) return;
  // The index is left one past the preset in use, so it can equal the list's size and is wrapped
  // before it is read: with three presets, 3 becomes 0. The empty check above keeps this from
  // dividing by zero.
  nowCameraIndex %= static_cast<int>(cameraList.size());
  const std::string& preset = cameraList[nowCameraIndex++];
  followCamera->ChangeCameraByName(preset, true);
  const auto cockpit = userCar->Get<CarMachineCtrl>();
  preset == "FristCamera" ? cockpit->SetFristCamera() : cockpit->SetNoFristCamera();
}

void CarParkGameRule::SwitchDinosaurCamera() {
  const auto presets = dinosaur->Get<PartyBus>();
  // The preset in use is read from the camera, not from a flag, so from any preset but the big one
  // the button goes to the big one.
  const bool isBig = followCamera->NowFollowData().name == presets->bigCameraName;
  const std::string& next = isBig ? presets->smallCameraName : presets->bigCameraName;
  engine::LogInfo("{}{}", isBig ? "changetosmallCamera " : "changetobigCamera ", next);
  followCamera->ChangeCameraByName(next, true);
}

void CarParkGameRule::BackToNormal() {
  if (!cameraList.empty())
    followCamera->ChangeCameraByName(cameraList[nowCameraIndex % cameraList.size()], true);
  userCar->canControl = true;
}

void CarParkGameRule::FreashLookTarget() {
  if (userCar) arrow->lookTarget = ingameMission->GetNearestTarget(*userCar->object, arrowLookOther);
  // When no other target is left, the arrow turns back to the main ones; the next call then asks
  // for those.
  if (arrowLookOther && !arrow->lookTarget) ChangeToLookMain();
}

void CarParkGameRule::ChangeToLookMain() {
  arrow->ChangeColor({0, 1, 0});
  arrowLookOther = false;
}

void CarParkGameRule::ChangeToLookOther() {
  arrow->ChangeColor({1, 0, 0});
  arrowLookOther = true;
}

std::string CarParkGameRule::PlayNextMuisc() {
  // One step past the last station turns the radio off. With three stations and the index at 0,
  // the calls return "Radio 2", "Radio 3", an empty string and then "Radio 1", which starts the
  // stopped playlist again.
  if (++nowMuiscIndex >= std::ssize(MusicList)) {
    engine::Playlists().Stop();
    nowMuiscIndex = -1;
    return "";
  }
  if (nowMuiscIndex == 0) engine::Playlists().Start("InGame");
  engine::Playlists().PlayClip(MusicList[nowMuiscIndex]);
  return fmt::format("Radio {}", nowMuiscIndex + 1);
}

// A second tap lands on the panel while it still comes or goes, so each of the two acts only on a change.
void CarParkGameRule::ShowPause() {
  // After an ending the time scale belongs to that ending; a pause and resume would set it to 1 in
  // the slow finish or under the result panel.
  if (ended_ || paused_) return;
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GamePause, false);
  SetPaused(true);
  uiCtrl->OpenPause();
}

void CarParkGameRule::HidePause() {
  if (ended_ || !paused_) return;
  SetPaused(false);
  uiCtrl->ClosePause();
}

void CarParkGameRule::SetPaused(bool paused) {
  paused_ = paused;
  TimeManager::SetScale(paused ? 0 : 1);
  for (const auto& pad : engine::FindAllByType<engine::DPad>()) pad->SetEnabled(!paused);
}

void CarParkGameRule::OnReset() {
  if (!engine::IsEditing()) LeaveFor(engine::SceneName());
}

void CarParkGameRule::OnNextLevel() {
  // A second tap while the scene loads would raise nowlevel again and skip a level, going from 4
  // to 6.
  if (leaving_) return;
  const bool isLast = shell::Main::Sington()->IsLastLevel();
  if (!isLast) ++shell::Player()->nowlevel;
  leaving_ = true;
  shell::Loading::LoadScene(isLast ? "Cover" : "Garage");
}

void CarParkGameRule::LeaveFor(const std::string& scene) {
  // Setting ended_ keeps a time-out or crash from beginning while the scene loads, and leaving_
  // makes OnNextLevel do nothing. The scale returns to 1 because the pause and result panels hold
  // it at 0.
  leaving_ = ended_ = true;
  TimeManager::SetScale(1);
  shell::Loading::LoadScene(scene);
}

void CarParkGameRule::OnPolugh() {
  engine::Sounds().Play("PloughMachine");
  ploughButton->ChangeTo(plougToggle->isOn);
}

void CarParkGameRule::FreshPloughPessent(const PlantationLevelMission& mission) {
  const float percent = mission.missionOffsetFinishPercent;
  uiCtrl->ploughPessentImage->SetFillAmount(percent / 100);
  // The cast drops the fraction: 99.6 reads as 99% while the bar is filled to 0.996.
  uiCtrl->ploughText->text = fmt::format("{}%", static_cast<int>(percent));
}

void CarParkGameRule::ShowPloughView(bool plough) {
  for (const auto& piece : MapObj) piece->SetActive(!plough);
  PloughObj->SetActive(plough);
}

}  // namespace gameplay
