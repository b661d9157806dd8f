/*
 * Connects dinosaurs' animations to what sets them off: a repeating call picks random idle clips,
 * hub messages fire animator triggers, and a footfall plays a sound.
 */
#include "gameplay/actors/dinosaur_animation.h"

#include "engine/anim/animation_machine.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "gameplay/actors/random_choice.h"
#include "shell/messages/notification_center.h"

namespace gameplay {

COMPONENT(DinosaurAnimation, engine::Component, FIELDS(animator, preAnimationName),
          METHODS(playRandomAnimation));
COMPONENT(ShowDinosaurAnimator, engine::Component, FIELDS(animator, aniNum),
          METHODS(playYes, playNo, playSurprise, playRandonAnimation));
COMPONENT(DinosaurFootSound, engine::Component, FIELDS(isAi), METHODS(playFootSound));

void DinosaurAnimation::playRandomAnimation() {
  // The pick does not look at the clip now playing, so the same one may come up twice running.
  animator->FadeToOverShare(AnyOf(std::vector{"idle_01", "idle_02", "idle_03", "idle_eat"}), 0.5f);
}

void ShowDinosaurAnimator::OnFirstFrame() {
  // Each message is spelled like the method that answers it and that METHODS lists above, so a
  // rename has to change all of these places together.
  for (const char* message : {"playYes", "playNo", "playSurprise"}) {
    shell::Hub()->AddObserver(this, message);
  }
}

void ShowDinosaurAnimator::playYes() { animator->Fire("yes"); }

void ShowDinosaurAnimator::playNo() { animator->Fire("no"); }

void ShowDinosaurAnimator::playSurprise() { animator->Fire("surprised"); }

void DinosaurFootSound::playFootSound() {
  if (!isAi) engine::Sounds().Play("footSound");
}

}  // namespace gameplay
