/*
 * Flies a helicopter in two states. On the ground SpinUp builds powerValue; at full power it
 * switches gravity off and Fly takes over, until a descent close to the ground calls Land. The
 * sound and the rotor only read powerValue, so both follow the engine without any call between
 * them.
 */
#include "gameplay/actors/helicopter.h"

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/rays.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "shell/time/time_manager.h"

namespace gameplay {
namespace {

using engine::kPhysicsStep;
using engine::PushMode;

constexpr float kWidestTilt = 30;
constexpr float kBobHeight = 0.5f;

float Axis(std::string_view name) { return engine::Input().virtualAxes.Value(name); }

}  // namespace

ENUM(Helicopter::HelicoperState, Land, Fly);
COMPONENT(Helicopter, engine::Component,
          FIELDS(isCanUse, powerSpeed, powerValue, changeToFlyStateTime, force, upAcceleration,
                 sideAcceleration, forwardAcceleration, maxSpeed, stableValue, landDetectDistance, bodyAngle,
                 body, state));
COMPONENT(HelicopterAudioCtrl, engine::Component, FIELDS(audioClip, effect3D));
COMPONENT(Airscrew, engine::Component, FIELDS(maxSpeed));

void Helicopter::OnFirstFrame() { rigibody = Get<engine::RigidBody>(); }

void Helicopter::OnPhysicsStep() {
  if (!isCanUse) return;
  // The axis is positive downwards: negative values spin up and climb, positive ones sink and
  // allow a landing.
  const float sink = Axis("LeftVertical");
  if (state == HelicoperState::Land) SpinUp(sink < 0);
  if (state == HelicoperState::Fly) Fly(sink);
  if (sink > 0 && engine::CastRay(object->Position(), -engine::kUp, landDetectDistance)) Land();
}

void Helicopter::SpinUp(bool climbing) {
  // At the default 0.1 a second, full power takes 10 seconds, and letting go of the climb lets it
  // run down as slowly.
  powerValue = engine::MoveTowards(powerValue, climbing ? 1 : 0, powerSpeed * kPhysicsStep);
  // MoveTowards stops exactly on its target, so comparing with 1 is enough. The power then stays
  // at 1 in the air, since only the Land state changes it.
  if (!climbing || powerValue != 1) return;
  state = HelicoperState::Fly;
  rigibody->SetGravity(false);
  tween::MoveLocalY(body, kBobHeight, 1)
      .Ease(tween::Ease::InOutSine)
      .Loops(tween::kForever, tween::LoopType::Yoyo);
}

void Helicopter::Fly(float sink) {
  const float sideways = Axis("Horizontal");
  const float forwards = Axis("Vertical");
  // Each step closes a share of the gap that is left, so the tilt eases in, and the roll answers
  // twice as quickly as the pitch.
  bodyAngle.z = engine::Lerp(bodyAngle.z, sideways * -kWidestTilt, 2 * kPhysicsStep);
  bodyAngle.x = engine::Lerp(bodyAngle.x, forwards * kWidestTilt, kPhysicsStep);
  // Only the visible body banks; the pushes below use the axes of the object itself.
  body->SetLocalAngles(bodyAngle);

  const engine::Vec3 push{sideways * sideAcceleration, -sink * upAcceleration,
                          forwards * forwardAcceleration};
  rigibody->AddForce(object->DirectionToWorld(push), PushMode::Acceleration);
  rigibody->AddTorque({0, Axis("LeftHorizontal"), 0}, PushMode::Acceleration);
  Stabilise();
  rigibody->SetVelocity(engine::ClampLength(rigibody->Velocity(), maxSpeed));
}

// Angles run from 0 to 360, so their distance from 180 has the sign that leads back to level.
void Helicopter::Stabilise() {
  const engine::Vec3 lean = object->Angles() - 180.0f;
  rigibody->AddTorque(object->DirectionToWorld({lean.x, 0, lean.z}) * stableValue, PushMode::VelocityChange);
}

void Helicopter::Land() {
  // The bobbing loops forever, so it has to be ended here, or it would go on while the helicopter
  // stands on the ground.
  tween::Kill(body);
  state = HelicoperState::Land;
  rigibody->SetGravity(true);
}

void HelicopterAudioCtrl::OnFirstFrame() {
  helicopter = Get<Helicopter>();
  audioSound = object->Add<engine::AudioSource>();
  audioSound->clip = audioClip;
  audioSound->volume = 0;
  audioSound->pitch = 0;
  audioSound->loop = true;
  audioSound->spatialBlend = effect3D;
  // The loop starts silent and keeps running; from here on only its pitch and volume change.
  audioSound->Play();
}

void HelicopterAudioCtrl::OnFrame() {
  // Full pitch comes before full power: 0.5 gives 0.6, and anything above about 0.83 is held at 1.
  audioSound->pitch = engine::Clamp01(helicopter->powerValue * 1.2f);
  // Muted while time is stopped, as the power no longer changes then and the last tone would drone
  // on.
  audioSound->volume = shell::TimeManager::scale() == 0 ? 0 : audioSound->pitch;
}

void Airscrew::OnFrame() {
  // The rotor reaches its top speed at a power of about 0.91, before liftoff, and stands still
  // without a helicopter above it.
  nowSpeed = helicopter ? engine::Clamp01(helicopter->powerValue * 1.1f) * maxSpeed : 0;
  object->TurnLocally({0, 0, nowSpeed * engine::Time().step});
}

}  // namespace gameplay
