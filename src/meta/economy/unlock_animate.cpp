/*
 * Pops the second icon first and the first a tenth of a second later, each from half size back to
 * its scale at rest.
 */
#include "meta/economy/unlock_animate.h"

#include "engine/core/core.h"
#include "engine/tween/tween.h"

namespace meta {

COMPONENT(UnlockAnimate, engine::Component, FIELDS(list, s1, s2), METHODS(shake, Play1, Play2));

namespace {

void Pop(const engine::Ref<engine::Object>& icon, engine::Vec3 restScale) {
  // Starts from the recorded scale, not the current one, so a pop that interrupts another does not
  // end smaller.
  icon->SetLocalScale(restScale * 0.5f);
  tween::Scale(icon, restScale, 0.5f).Ease(tween::Ease::OutElastic);
}

}  // namespace

void UnlockAnimate::OnFirstFrame() {
  s1 = list.at(0)->LocalScale();
  s2 = list.at(1)->LocalScale();
}

void UnlockAnimate::shake() {
  CallLater("Play2", 0);
  CallLater("Play1", 0.1f);
}

void UnlockAnimate::Play1() { Pop(list.at(0), s1); }

void UnlockAnimate::Play2() { Pop(list.at(1), s2); }

}  // namespace meta
