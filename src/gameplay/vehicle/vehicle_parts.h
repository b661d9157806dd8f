#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "shell/ui/state_buttons.h"

namespace engine {
class CarController;
class Rect;
class WheelCollider;
}  // namespace engine

namespace gameplay {

/// A towed body: its lamps and its driven wheels. It leaves the vehicle's tree shortly after the start.
class Trailer : public engine::Component {
 public:
  engine::Vec3 pos{0}, angle{0};
  engine::Ref<engine::Object> leftBackLight, rightBackLight, backRunLight, breakLight;
  engine::Ref<engine::CarController> carController;
  std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;
  float multi = 2;  ///< motor torque at full throttle

  void SetLeftBackLight(bool active) { shell::SetActiveIfSet(leftBackLight, active); }
  void SetRightBackLight(bool active) { shell::SetActiveIfSet(rightBackLight, active); }
  void SetBackRunLight(bool active) { shell::SetActiveIfSet(backRunLight, active); }
  void SetBreakLight(bool active) { shell::SetActiveIfSet(breakLight, active); }
  void Init() { object->SetParent(nullptr); }
  // For designers.
  void SearchLightObject();
  void SaveData();

 private:
  void OnFirstFrame() override { CallLater("Init", 0.5f); }
  void OnPhysicsStep() override;
};

/// The dancing bars of the cab's radio.
class CarInsideRadio : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rect>> bars;

  void StartPlay();
  void StopPlay();
};

/// Leans the driver into the steering.
class DriverMan : public engine::Component {
  void OnFrame() override;
};

/// Gives its object the pose of a wheel.
class WheelFollow : public engine::Component {
 public:
  engine::Ref<engine::WheelCollider> wheel;

 private:
  void OnFrame() override;
};

/// The engine sound of a VehicleController: an idle note that gives way to a running one.
class AudioCtrl : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> lowClip, hightClip;
  float motoPitch = 0.6f, maxPitch = 0.6f;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  engine::Ref<engine::AudioSource> StartLoop(const std::shared_ptr<engine::AudioClip>& clip);

  engine::Ref<engine::AudioSource> motoSound, runSound;
  float pitch = 0;
};

/// Makes its object's source follow the effects switch, and fall silent while the game stands.
class CarAudioDeal : public engine::Component {
  void OnFirstFrame() override;
};

}  // namespace gameplay
