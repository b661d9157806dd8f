/*
 * Checks the camera rigs and the small components that change, supply or show their settings. Each
 * test builds a rig or camera from YAML, calls it directly or posts a message, and then compares
 * two copies of the state: the preset or target that was set, and the value in use at the moment.
 * Which of the two a change reaches is the main point of several tests.
 */
#include "gameplay/camera/camera_helpers.h"
#include "engine/input/input.h"
#include "gameplay/camera/camera_presets.h"
#include "gameplay/level/car_park_game_rule.h"
#include "shell/messages/notification_center.h"
#include "support/world_test.h"

namespace gameplay {
namespace {

using engine::Vec3;
using test::IsNear;

class CameraHelpers : public test::WorldTest {};

// Drags far beyond any real one show the pitch limits, 40 and 9. The reset then has to bring the
// pitch back to 20 as well.
TEST_F(CameraHelpers, TheGarageCameraKeepsItsPitchAndUnwindsOnlyThePartTurnOnAReset) {
  const auto orbit = Make<CameraTouchCtrl>("CameraTouchCtrl: {angle: [20, 0, 0], nowAngle: [20, 0, 0]}");
  Frames();
  for (const auto& [drag, pitch] : {std::pair(-1e4f, 40.f), std::pair(1e4f, 9.f)}) {
    engine::Input().screenAxes.Set("TY", drag);
    Frames();
    EXPECT_EQ(orbit->angle.x, pitch) << drag;
  }
  engine::Input().screenAxes.Set("TY", 0);

  // Three whole turns and 5 degrees make -1085. The reset drops the whole turns and leaves -5, so
  // the camera eases over the last part instead of spinning back three times.
  orbit->angle.y = orbit->nowAngle.y = -3 * 360 - 5;  // wound by its circling
  shell::Hub()->PostNotification(orbit, "ResetCamera");
  EXPECT_THAT(orbit->angle, IsNear(Vec3(20, 0, 0), 1e-4));
  EXPECT_NEAR(orbit->nowAngle.y, -5, 1e-3);
  Seconds(2);
  EXPECT_THAT(orbit->nowAngle.y, testing::AllOf(testing::Gt(-12), testing::Lt(0)));
}

// Switching back and forth twice shows that the tweak is applied on every change to CarBack and
// leaves no trace in Cam1. It replaces only the yaw, keeping 40 and 3, and the saved preset stays
// at yaw 0.
TEST_F(CameraHelpers, TheCarBackTweakTurnsOnlyThatPreset) {
  const auto tweak = Make<CarBackCameraDeal>(
      "SmoothFollow: {cameraList: [{name: CarBack, angleOffset: [40, 0, 3]}, {name: Cam1, angleOffset: [10, "
      "7, 0]}]}\n"
      "CarBackCameraDeal: {useAngel: true}\n"
      "children: [{name: AnchorPoint}]");
  const auto rig = tweak->Get<SmoothFollow>();
  for (const char* name : {"Cam1", "CarBack", "Cam1", "CarBack"}) {
    rig->ChangeCameraByName(name, false);
    Frames();
    const bool tweaked = std::string_view(name) == "CarBack";
    EXPECT_THAT(rig->nowFollowData.angleOffset, IsNear(tweaked ? Vec3(40, -45, 3) : Vec3(10, 7, 0), 1e-4));
  }
  EXPECT_EQ(rig->ReturnCamera("CarBack")->angleOffset, Vec3(40, 0, 3));
}

// After the override the active data and the list's entry are one object, so 10 degrees of turning
// in a second show in the list too. The distance stays at the old 10, not 6, since wall detection
// restores it when no wall is hit.
TEST_F(CameraHelpers, AnOverriddenActivePresetIsTheListsEntryAndWallsStillGiveBackTheOldDistance) {
  const auto rig = Make<SmoothFollow>(R"(
    SmoothFollow: {target: Car, cameraList: [{name: Cam1, distance: 10}, {name: Cam2}]}
    children: [{name: AnchorPoint}, {name: Car, at: [0, 0, 100]}])");
  Frames();
  rig->ChangeCameraByName("Cam1", false);
  SmoothFollowData vehicles;
  vehicles.name = "Cam1";
  vehicles.distance = 6;
  vehicles.useLineRotate = vehicles.isDetectWall = true;
  vehicles.rotateSpeed = Vec3(0, 10, 0);
  vehicles.cullLayer = engine::LayerMask::Only(31);  // where nothing is
  rig->OverrideCamera(vehicles);
  Seconds(1);
  EXPECT_NEAR(rig->ReturnCamera("Cam1")->angleOffset.y, 10, 0.5);
  EXPECT_EQ(rig->NowFollowData().distance, 10);

  // Replacing the entry parts the two again: the active data turns on to 20 while the new entry
  // stays at 0.
  rig->FreashCameraData("Cam1", {.name = "Cam1"});
  Seconds(1);
  EXPECT_NEAR(rig->NowFollowData().angleOffset.y, 20, 0.5);
  EXPECT_EQ(rig->ReturnCamera("Cam1")->angleOffset.y, 0);
}

// The names are provided by a sibling that is built before the rule exists, so they must be kept
// until the rule can take them.
TEST_F(CameraHelpers, ALayoutMadeBeforeTheRuleGivesItItsPresetNames) {
  const auto layout = Make(R"(children:
    - CameraSpcData: {list: [Cam1, CamTop]}
    - {name: Rule, CarParkGameRule: {freeModeShow: Free, proModeShow: Career}, children: [{name: Free}, {name: Career}]})");
  EXPECT_THAT(layout->Child("Rule")->Get<CarParkGameRule>()->cameraList,
              testing::ElementsAre("Cam1", "CamTop"));
}

// MapEye is made first but fills only a corner of the screen, so the view has to pick Eye as the
// main camera. Data flows both ways: first from targetPosition to the camera, then back on
// request.
TEST_F(CameraHelpers, AnInfoViewMovesAndReadsTheMainCamera) {
  Make("{name: MapEye, at: [0, 80, 0], Camera: {viewport: [0.75, 0.75, 0.25, 0.25]}}");
  const auto eye = Make("{name: Eye, at: [1, 2, 3], Camera: {}}");
  const auto info = Make<ShowCarCameraInfo>("ShowCarCameraInfo: {targetPosition: [4, 5, 6]}");
  Seconds(0.6);
  EXPECT_THAT(eye->LocalPosition(), IsNear(Vec3(4, 5, 6), 1e-4));

  eye->SetLocalPosition({7, 8, 9});
  info->ReadTargetCamera();
  EXPECT_EQ(info->targetPosition, Vec3(7, 8, 9));
}

}  // namespace
}  // namespace gameplay
