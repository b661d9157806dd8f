/*
 * Carries preset data between the content, the camera rig and the level rule. Overrides are
 * matched by the name inside the data, and the slant is written straight into the rig's active
 * preset.
 */
#include "gameplay/camera/camera_presets.h"

#include "engine/core/core.h"
#include "gameplay/level/car_park_game_rule.h"

namespace gameplay {

COMPONENT(OverrideKavoCamera, engine::Component, FIELDS(cameraName, cameraData), METHODS(ReadNowCameraData));
COMPONENT(KavoCameraConfig, engine::Component, FIELDS(cameraList));
COMPONENT(CameraSpcData, engine::Component, FIELDS(list));
COMPONENT(CarBackCameraDeal, engine::Component, FIELDS(useAngel, followcamera));
COMPONENT(CarCameraButton, engine::Component, FIELDS(cameraName));

void OverrideKavoCamera::OverrideTargetData(SmoothFollow& nowCamera) const {
  engine::LogInfo("overrideCamera***********");
  nowCamera.OverrideCamera(cameraData);
}

void OverrideKavoCamera::ReadNowCameraData() {
  // Copies the live state: a distance that a wall has cut from 10 to 4 is stored as 4.
  cameraData = engine::FindByType<SmoothFollow>()->NowFollowData();
  cameraName = cameraData.name;
}

// The scene's rule, which may not be created yet when the layout comes before it.
void CameraSpcData::OnCreated() {
  if (const auto rule = engine::FindByType<CarParkGameRule>()) rule->cameraList = list;
}

void CarBackCameraDeal::OnFrame() {
  SmoothFollowData& preset = followcamera->NowFollowData();
  // Repeated on each frame because activating a preset brings in a fresh angle offset.
  if (preset.name == "CarBack") preset.angleOffset.y = useAngel ? -45 : 0;
}

}  // namespace gameplay
