/*
 * Holds small vehicle parts that follow the car's state without steering it. Trailer passes the
 * throttle to its own wheels in the physics step, while the driver, the wheel followers and the
 * engine sound read input or poses in every frame. The radio bars move only between StartPlay and
 * StopPlay, through tweens.
 */
#include "gameplay/vehicle/vehicle_parts.h"

#include "engine/anim/animation_machine.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/actors/vehicle_controller.h"
#include "shell/audio/sound_setting.h"
#include "shell/time/time_manager.h"

namespace gameplay {

using engine::MoveTowards;
using engine::Random;

COMPONENT(Trailer, engine::Component,
          FIELDS(pos, angle, leftBackLight, rightBackLight, backRunLight, breakLight, carController,
                 wheelColliders, multi),
          METHODS(Init, SearchLightObject, SaveData));
COMPONENT(CarInsideRadio, engine::Component, FIELDS(bars), METHODS(StartPlay, StopPlay));
COMPONENT(DriverMan, engine::Component);
COMPONENT(WheelFollow, engine::Component, FIELDS(wheel));
COMPONENT(AudioCtrl, engine::Component, FIELDS(lowClip, hightClip, motoPitch, maxPitch));
COMPONENT(CarAudioDeal, engine::Component);

namespace {

constexpr float kRadioBarWidth = 15;

}  // namespace

void Trailer::OnPhysicsStep() {
  if (!carController) return;
  // A half-pressed throttle of 0.5 with multi at 2 puts a torque of 1 on each wheel, and a
  // negative input reverses it.
  for (const auto& wheel : wheelColliders) wheel->motorTorque = multi * carController->gasInput;
}

void Trailer::SearchLightObject() {
  leftBackLight = object->Descendant("LeftLight");
  rightBackLight = object->Descendant("RightLight");
  backRunLight = object->Descendant("BackLight");
  breakLight = object->Descendant("BreakLight");
}

void Trailer::SaveData() {
  // These are relative to the parent, so they mean something else once Init has detached the
  // trailer.
  pos = object->LocalPosition();
  angle = object->LocalAngles();
}

void CarInsideRadio::StartPlay() {
  for (const auto& bar : bars) {
    // An endless tween from an earlier StartPlay would otherwise go on resizing the same bar.
    tween::Kill(bar->object);
    bar->SetSizeDelta({kRadioBarWidth, Random().Int(0, 30)});
    // The peak starts at 50, above the highest start of 30, so each bar visibly moves. The random
    // durations keep the bars out of step.
    const engine::Vec2 peak{kRadioBarWidth, Random().Int(50, 113)};
    tween::Resize(bar, peak, Random().Float(0.3f, 0.5f))
        .Loops(tween::kForever, tween::LoopType::Yoyo)
        .Ease(tween::Ease::InOutSine);
  }
}

void CarInsideRadio::StopPlay() {
  for (const auto& bar : bars) {
    // The endless tween has to end first, or it would work against the shrinking.
    tween::Kill(bar->object);
    tween::Resize(bar, {kRadioBarWidth, 0}, 0.5f);
  }
}

void DriverMan::OnFrame() {
  const float steering = engine::Input().ControlAxis("Horizontal");
  const char* state = steering > 0 ? "DriveTurnRight" : steering < 0 ? "DriveTurnLeft" : "IdleDrive";
  const auto animator = Get<engine::AnimationMachine>();
  // Asking only on a change of state keeps the fade from being requested anew in every frame.
  if (!animator->IsIn(state)) animator->FadeTo(state, 0.1f);
}

void WheelFollow::OnFrame() {
  const auto [pos, rot] = wheel->WorldPose();
  object->SetPose(pos, rot);
}

void AudioCtrl::OnFirstFrame() {
  motoSound = StartLoop(lowClip);
  motoSound->pitch = motoPitch;
  runSound = StartLoop(hightClip);
}

engine::Ref<engine::AudioSource> AudioCtrl::StartLoop(const std::shared_ptr<engine::AudioClip>& clip) {
  // Each loop gets a source of its own, so that volume and pitch can be set apart for the idle and
  // the running note.
  const auto source = object->Add<engine::AudioSource>();
  source->clip = clip;
  source->spatialBlend = 0.5f;
  source->loop = true;
  source->Play();
  return source;
}

void AudioCtrl::OnFrame() {
  const float step = engine::Time().step;
  const bool driving = engine::Input().virtualAxes.Value(Get<VehicleController>()->ThrottleAxisName) != 0;
  // With maxPitch at 0.6, a speed of 3 gives 0.3 and from 6 on the pitch stays at 0.6. Once the
  // throttle is released it sinks by 1 per second.
  pitch = driving ? std::min(0.1f * engine::Length(Get<engine::RigidBody>()->Velocity()), maxPitch)
                  : MoveTowards(pitch, 0, step);
  const float running = driving ? engine::InverseLerp(0, maxPitch, pitch) : 0;
  // A stopped clock may give a step of zero, which would leave the easing stuck, so the volumes
  // are set to 0 directly and ease back in afterwards.
  const bool frozen = shell::TimeManager::scale() == 0;
  runSound->volume = frozen ? 0 : MoveTowards(runSound->volume, running, step);
  // The idle note aims at what the running one leaves: 0.5 each at half of maxPitch.
  motoSound->volume = frozen ? 0 : MoveTowards(motoSound->volume, 1 - running, step);
  runSound->pitch = pitch;
}

void CarAudioDeal::OnFirstFrame() {
  shell::SoundSetting::AdditionSoundAudio(Get<engine::AudioSource>(), true);
}

}  // namespace gameplay
