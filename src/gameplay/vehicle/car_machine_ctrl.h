#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/listeners.h"
#include "engine/ui/text.h"
#include "gameplay/vehicle/control_layouts.h"

namespace engine {
class CarController;
class RigidBody;
class WheelCollider;
}  // namespace engine

namespace gameplay {

class CarInsideRadio;

/// The pieces of the driving panel "MobileCarControl" that the cockpit works.
class TruckUi : public engine::Component {
 public:
  engine::Ref<shell::TwoStateButton> twoFlashButton, leftFlashButton, rightFlashButton;
  engine::Ref<shell::TwoStateButton> wiperButton, carLightButton, audioButton, engineButton;
  engine::Ref<engine::Text> audioMusicText;
  engine::Ref<engine::Button> trumpetButton, resetCarButton;
  engine::Ref<engine::DPadAxis> carRunDir;  ///< its multiplier is the gear
  engine::Ref<engine::Object> speedArrow, rpmArrow, waterArrow;
  engine::Ref<engine::Text> speedText, dirText;
  engine::Ref<engine::Object> biao;  ///< the gauges, which the cab view hides
};

/// The cockpit of the player's vehicle: makes the driving panel, and works lamps, gauges, wipers and radio.
class CarMachineCtrl : public engine::Component, public engine::CollisionListener {
 public:
  /// Bits for the sides that blink.
  enum Signal { kNoSignal = 0, kLeft = 1, kRight = 2, kHazard = 3 };

  engine::Ref<engine::Object> leftBackLight, rightBackLight, backRunLight, breakLight;
  engine::Ref<engine::Object> swperRight, swperLeft;
  engine::Ref<engine::Object> nearLight, farLight;
  bool isRightSwper = false;  ///< the right wiper sweeps the other way
  engine::Ref<engine::Image> leftFlashUiLight, rightFlashUiLight, nearUiLight, farUiLight, noLightUi;
  engine::Ref<engine::Text> dirText, speedText;
  engine::Ref<engine::Object> steeringWheel, insideSpeedArrow, insideRpmArrow, insideWaterArrow;
  engine::Ref<CarInsideRadio> radioui;
  engine::Ref<engine::Object> man;
  std::shared_ptr<engine::AudioClip> flashSoundClip, breakSoundClip;
  engine::Ref<engine::Object> carTrailer;  ///< empty on a vehicle without one
  engine::Ref<TruckUi> ui;

  void TwoFlash() { StartBackFreash(kHazard); }
  void LeftFlash() { StartBackFreash(kLeft); }
  void RightFlash() { StartBackFreash(kRight); }
  /// Switches a signal on, or off when it is the one that blinks.
  void StartBackFreash(int type);
  void BackFreash() { ShowBlink(backFlashType, !backLightIsOn); }
  void OnCarLight();
  void OnSwper();
  /// Sounds the horn, which goes on while the horn button is held.
  void OnTrumpet();
  void OnEngineStart();
  void OnNextAudio();
  void ResetCar() {}
  void SetFristCamera() { ShowOutsideView(false); }
  void SetNoFristCamera() { ShowOutsideView(true); }

  void OnCollided(const engine::Collision& collision) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void MakePanel();
  void ShowOutsideView(bool outside);
  void ShowBlink(int type, bool lit);
  void ShowHeadlights();
  void ShowGearAndBrake();
  void PlaySignalAndBrakeSounds();
  void SoundHorn();
  void ShowGauges();
  void TurnSteeringWheel();
  void CountTrip();
  void CopyLampsToTrailer();

  int backFlashType = kNoSignal;
  bool backLightIsOn = false;
  bool swperOn = false;
  int carLightState = 0;  ///< off, low beam, high beam
  bool canBreak = false;  ///< the brakes will hiss at the next stop
  bool hornOn = false;
  float nowWheelAngle = 0;
  engine::Ref<engine::AudioSource> flashAudio, breakAudio, hornAudio;
  engine::Ref<engine::CarController> controller;
  engine::Ref<engine::RigidBody> rigidBody;
  engine::Ref<CarControlUI> ctrlui;
};

/// Freezes the vehicle and its cage while a dinosaur boards.
class FreshCarColliders : public engine::Component {
 public:
  engine::Ref<engine::RigidBody> trainCage;
  std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;

  void freshOpenColliders() { Freeze(true); }
  void freshCloseColliders() { Freeze(false); }
  /// Lets the wheels settle afresh.
  void freshWheelColliders();

 private:
  void Freeze(bool frozen);
};

}  // namespace gameplay
