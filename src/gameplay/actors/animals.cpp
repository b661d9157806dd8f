/*
 * Keeps an animal moving by starting a random clip whenever the last one has ended, with a chance
 * of a call each time, and tracks fences entering and leaving a trigger.
 */
#include "gameplay/actors/animals.h"

#include "engine/anim/animated.h"
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "gameplay/actors/random_choice.h"

namespace gameplay {
namespace {

bool IsFence(const engine::Collider& collider) { return collider.object->tag == "weilan"; }

}  // namespace

COMPONENT(AnimalAiIdle, engine::Component, FIELDS(clips, aniObj, audio), METHODS(playAnimation, laugh));
COMPONENT(AnimalTrigger, engine::Component, FIELDS(isTrigger));

void AnimalAiIdle::OnFirstFrame() {
  audio->loop = false;
  audio->playOnEnable = false;
  // playAnimation waits for IsPlaying to turn false, which a looping clip would not let happen.
  if (aniObj) aniObj->playOnce = true;
}

void AnimalAiIdle::playAnimation() {
  if (!aniObj || aniObj->IsPlaying() || clips.empty()) return;
  aniObj->FadeTo(AnyOf(clips));
  laugh();
}

void AnimalAiIdle::laugh() {
  // playAnimation gets here only when a new clip starts, so the dice are rolled per clip and not
  // per frame.
  if (engine::Random().Int(1, 30) == 2 && !audio->IsPlaying()) audio->Play();
}

void AnimalTrigger::OnEntered(engine::Collider& other) {
  if (IsFence(other)) isTrigger = true;
}

void AnimalTrigger::OnLeft(engine::Collider& other) {
  if (IsFence(other)) isTrigger = false;
}

}  // namespace gameplay
