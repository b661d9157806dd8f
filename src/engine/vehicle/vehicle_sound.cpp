/*
 * Creates sound sources on a vehicle and plays its engine. Two loops start silent on the first
 * frame and run on, while OnFrame sets their volume and pitch from the car controller's revs and
 * throttle. A separate short sound is added whenever the engine goes from stopped to running.
 */
#include "engine/vehicle/vehicle_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/vehicle/car_controller.h"

namespace engine {
namespace {

constexpr float kLoadChange = 3;  // a second
// The pitch of each loop at idle and at the greatest revs.
constexpr Vec2 kIdlePitch{0.9f, 2};
constexpr Vec2 kPullPitch{0.55f, 1.25f};

}  // namespace

COMPONENT(EngineSound, Component, FIELDS(idleClip, pullClip, startClip, volume, pitch));

Ref<AudioSource> AddVehicleSound(const Ref<Object>& vehicle, const VehicleSound& sound) {
  const Ref<AudioSource> source =
      AddSpatialSource(vehicle, sound.name, sound.clip, sound.minDistance, sound.maxDistance);
  source->volume = sound.volume;
  source->loop = sound.loop;
  if (sound.playNow) source->Play();
  // The whole child object goes, not just the source; without a clip the delay is 0.
  if (sound.destroyWhenDone) {
    source->CallLater(sound.clip ? sound.clip->Seconds() : 0,
                      [holder = source->object] { holder->Destroy(); });
  }
  return source;
}

void EngineSound::OnFirstFrame() {
  car_ = Get<CarController>();
  // A car that begins with its engine running plays no start sound.
  wasRunning_ = car_->engineRunning;
  idle_ = AddVehicleSound(
      object, {.name = "EngineIdle", .volume = 0, .clip = idleClip, .loop = true, .playNow = true});
  pull_ = AddVehicleSound(
      object, {.name = "EnginePull", .volume = 0, .clip = pullClip, .loop = true, .playNow = true});
}

void EngineSound::OnFrame() {
  if (car_->engineRunning && !wasRunning_) {
    AddVehicleSound(object,
                    {.name = "EngineStart", .clip = startClip, .playNow = true, .destroyWhenDone = true});
  }
  wasRunning_ = car_->engineRunning;

  const float revs = InverseLerp(car_->gearbox.idleRpm, car_->gearbox.maxRpm, car_->engineRPM);
  load_ = MoveTowards(load_, std::abs(car_->gasInput), kLoadChange * Time().step);
  // Full load at half revs blends to 0.75, which gives the idle loop 0.41 of the level and the
  // pull loop 0.75.
  const float blend = (revs + load_) / 2;
  // Below idle the sound fades with the revs, so at 400 of 800 rpm it has half its volume.
  const float level = Time().step > 0 ? volume * InverseLerp(0, car_->gearbox.idleRpm, car_->engineRPM) : 0;
  idle_->volume = level * Lerp(0.75f, 0.3f, blend);
  pull_->volume = level * blend;
  idle_->pitch = pitch * Lerp(kIdlePitch.x, kIdlePitch.y, revs);
  pull_->pitch = pitch * Lerp(kPullPitch.x, kPullPitch.y, revs);
}

}  // namespace engine
