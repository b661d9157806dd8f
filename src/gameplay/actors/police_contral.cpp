/*
 * Picks one of two figures at random to aim and gives the other the standing animations with its
 * gun hidden. The draw has to come before the roles are given, and movePosition relies on it later
 * to find the figure that stands.
 */
#include "gameplay/actors/police_contral.h"

#include "engine/anim/animation_machine.h"
#include "engine/anim/animation_set.h"
#include "engine/core/core.h"
#include "shell/messages/notification_center.h"

namespace gameplay {

COMPONENT(PoliceContral, engine::Component,
          FIELDS(police1, police2, gunController, standController, gun1, gun2), METHODS(movePosition));

void PoliceContral::OnFirstFrame() {
  policenum = engine::Random().Int(1, 3);
  engine::LogInfo("{}", policenum);
  GiveRole(*police1, *gun1, policenum == 1);
  GiveRole(*police2, *gun2, policenum == 2);
  // The hub is given the method's name as text, so renaming movePosition means changing this
  // string too.
  shell::Hub()->AddObserver(this, "movePosition");
}

void PoliceContral::GiveRole(engine::Object& figure, engine::Object& gun, bool aims) const {
  figure.Get<engine::AnimationMachine>()->Use(aims ? gunController : standController);
  gun.SetActive(aims);
}

void PoliceContral::movePosition() {
  engine::LogInfo("move");
  (policenum == 1 ? police2 : police1)->Get<engine::AnimationMachine>()->SetFlag("iswalk", true);
}

}  // namespace gameplay
