#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class CarController;
class Toggle;
}  // namespace engine
namespace shell {
struct LevelData;
class TwoStateButton;
}  // namespace shell

namespace gameplay {

class CarParkUICtrl;
class InGameMission;
class MissionArrow;
class PartyBus;
class PlantationLevelMission;
class SmoothFollow;

/// The rule of one level: loads its layout, runs the countdown, and ends it in a win, a time-out or a crash.
/// The first ending holds.
class CarParkGameRule : public engine::Component {
 public:
  engine::Ref<engine::Object> star1, star2, star3;
  engine::Ref<SmoothFollow> followCamera;
  engine::Ref<CarParkUICtrl> uiCtrl;
  engine::Ref<MissionArrow> arrow;
  engine::Ref<InGameMission> ingameMission;
  engine::Ref<engine::Object> freeModeShow, proModeShow;
  engine::Ref<engine::Object> watchadskiplevel;
  engine::Ref<shell::TwoStateButton> ploughButton;
  engine::Ref<engine::Toggle> plougToggle;
  std::vector<engine::Ref<engine::Object>> MapObj;
  engine::Ref<engine::Object> PloughObj;
  std::vector<std::string> MusicList;  ///< the radio's stations
  bool EditorLevel = false;            ///< the layout is in the scene already, and the clock counts up
  int nowMoney = 0;                    ///< extra coins for a win
  float timeBonusRate = 10;            ///< coins for each whole second left
  bool arrowLookOther = false;

  engine::Ref<engine::CarController> userCar;
  engine::Ref<PartyBus> partyBus;
  engine::Ref<engine::Object> dinosaur;
  bool isDinosaurState = false;         ///< the player steers the dinosaur, not the vehicle
  std::vector<std::string> cameraList;  ///< the presets that the camera button steps through
  float time = 100;                     ///< seconds left
  int level = 1;
  bool isFail = false, isWin = false;
  bool isFreeMode = false;
  engine::Ref<engine::Object> leveobj;

  static engine::Ref<CarParkGameRule> single() { return engine::Remembered<CarParkGameRule>(); }
  shell::LevelData& levelData();

  // The loader hands the vehicle over with these two.
  void overKAvoCamera();
  void initcar(bool isLoadDino);

  void MissionComplete();
  /// The crash.
  void ShowOutSideOver();
  /// A win without the slow finish, for content that has its own.
  void ShowWin();

  void CameraNextChange();
  void BackToNormal();
  /// The station's name; empty when the radio has gone off.
  std::string PlayNextMuisc();
  void ShowPause();
  void HidePause();
  void OnMenu() { LeaveFor("Cover"); }
  void OnLevelSelect() { LeaveFor("Garage"); }
  /// The retry button. It shares its name with the hook that runs when a designer adds the component.
  void OnReset() override;
  void OnNextLevel();

  void OnPolugh();
  /// Shows how much of the field is ploughed.
  void FreshPloughPessent(const PlantationLevelMission& mission);
  void ChangeToPloughPesent() { ShowPloughView(true); }
  void ChangeToMap() { ShowPloughView(false); }
  void ChangeToLookMain();
  void ChangeToLookOther();

  // Called by name, after a delay.
  void PlayMusic();
  void loadTip1();
  void setCarIsKinematic();
  void FreashLookTarget();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  engine::Routine ShowStarThresholds();
  void StopVehicle();
  void SwitchDinosaurCamera();
  void SetPaused(bool paused);
  void ShowPloughView(bool plough);
  void LeaveFor(const std::string& scene);

  /// False when the level has ended already.
  bool BeginEnding() { return !std::exchange(ended_, true); }
  void TimeOut();
  void ShowFail();
  void ShowWinUI();
  int RevealStars();
  void PayReward(int stars);
  void RevealResultButtons(int stars);

  std::shared_ptr<shell::LevelData> levelData_;
  int nowCameraIndex = 0;
  int nowMuiscIndex = 0;  ///< -1 while the radio is off
  bool startDecreaseTime = false;
  bool ended_ = false;
  bool leaving_ = false;
  bool paused_ = false;  ///< the pause panel is up, or on its way
};

}  // namespace gameplay
