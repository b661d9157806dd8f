#pragma once

#include "gameplay/camera/smooth_follow.h"

namespace gameplay {

/// A vehicle's own version of one of the level's presets.
class OverrideKavoCamera : public engine::Component {
 public:
  std::string cameraName;  ///< a note; the name inside `cameraData` is what counts
  SmoothFollowData cameraData;

  void OverrideTargetData(SmoothFollow& nowCamera) const;
  /// For designers: takes the scene's active preset.
  void ReadNowCameraData();
};

/// Holds presets for the content.
class KavoCameraConfig : public engine::Component {
 public:
  std::vector<SmoothFollowData> cameraList;
};

/// Gives the level rule the presets that its camera button steps through.
class CameraSpcData : public engine::Component {
 public:
  std::vector<std::string> list;

 private:
  void OnCreated() override;
};

/// Turns the preset "CarBack" of the rig on its object to a slant, or straight.
class CarBackCameraDeal : public engine::Component {
 public:
  bool useAngel = false;
  engine::Ref<SmoothFollow> followcamera;

 private:
  void OnFirstFrame() override { followcamera = Get<SmoothFollow>(); }
  void OnFrame() override;
};

/// Holds a preset's name for the content.
class CarCameraButton : public engine::Component {
 public:
  std::string cameraName;
};

}  // namespace gameplay
