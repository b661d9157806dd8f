#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace gameplay {

/// The garage's rig: circles slowly by itself, and swings round under a drag.
class CameraTouchCtrl : public engine::Component {
 public:
  float speed = 0.5f;     ///< degrees for each pixel dragged, on a screen 1280 wide
  engine::Vec3 angle{0};  ///< wanted
  engine::Vec3 nowAngle{0};
  bool useAutoRota = true;

  void ResetCamera();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Vec3 oldAngle{0};
};

/// A plain chase camera that keeps to one direction from its target.
class CarCameraCtrl : public engine::Component {
 public:
  engine::Ref<engine::Object> target;
  float distance = 0;
  float changeSpeed = 1;
  engine::Vec3 dir{0};  ///< in the target's space

 private:
  void OnFrame() override;
};

/// Sets its camera up so that world units are the pixels of a screen of the target size.
class OrthoCameraSetter : public engine::Component {
 public:
  int targetWidth = 1024, targetHeight = 768;

  static engine::Vec2& screenSize();

 private:
  void OnFirstFrame() override;
};

/// Gives its camera a draw distance for each layer; 0 is the far clip plane.
class CameraCullByDistanceWithLayer : public engine::Component {
 public:
  std::vector<std::string> layerName = std::vector<std::string>(engine::kLayerCount);
  std::vector<float> cullDistance = std::vector<float>(engine::kLayerCount);

  void ApplyConfugration();
  /// For designers: the far clip distance for every layer, or for those that have none.
  void DefaultData();
  void FreashData();

 private:
  void OnFirstFrame() override { ApplyConfugration(); }
};

/// Moves the main camera to a place whenever it is enabled.
class ShowCarCameraInfo : public engine::Component {
 public:
  engine::Vec3 targetPosition{0};

  void ReadTargetCamera();

 private:
  void OnEnabled() override;
};

/// For trying follow rates out: sits on its target, follows its angles, and shows both rotations.
class CameraTest : public engine::Component {
 public:
  engine::Ref<engine::Object> target;
  engine::Vec3 damping{1}, angleOffset{0};
  bool flipRoll = false;  ///< the roll goes to 0 or 180, whichever is nearer

 private:
  void OnAfterFrame() override;

  engine::Vec3 angles_{0};
};

}  // namespace gameplay
