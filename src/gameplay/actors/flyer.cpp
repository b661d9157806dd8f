/*
 * Flies a reptile between random points, aiming a fresh tween at the current target each frame and
 * choosing a new target on arrival.
 */
#include "gameplay/actors/flyer.h"

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "gameplay/actors/random_choice.h"
#include "shell/audio/sound_setting.h"

namespace gameplay {

COMPONENT(RandomFlyPos, engine::Component, FIELDS(pos));
COMPONENT(QuetzalcoatlusBehavior, engine::Component, FIELDS(speed), METHODS(playSound));

engine::Vec3 RandomFlyPos::getRandomPos() const { return AnyOf(pos)->Position(); }

void QuetzalcoatlusBehavior::OnFirstFrame() {
  // The scene must hold a RandomFlyPos with at least one point, because the next line uses it
  // unchecked.
  rdPos = engine::FindByType<RandomFlyPos>();
  pos = rdPos->getRandomPos();
  soundEffect = Get<engine::AudioSource>();
  if (soundEffect) shell::SoundSetting::AdditionSoundAudio(soundEffect, true);
}

void QuetzalcoatlusBehavior::OnFrame() {
  constexpr float kArrived = 0.1f;
  // Only the newest tween shows, so the older ones need not pile up.
  flight_.Kill();
  distance = engine::Distance(object->Position(), pos);
  if (distance >= kArrived) {
    object->LookAt(pos);
    // The time is the distance left over the speed, so 50 away at speed 10 takes 5 seconds.
    flight_ = tween::Move(object, pos, distance / speed);
  } else {
    playSound();
    // The new target is first used in the next frame, so the reptile rests for one frame here.
    pos = rdPos->getRandomPos();
  }
}

void QuetzalcoatlusBehavior::playSound() {
  if (engine::Random().Int(1, 10) > 4 && soundEffect && !soundEffect->IsPlaying()) soundEffect->Play();
}

}  // namespace gameplay
