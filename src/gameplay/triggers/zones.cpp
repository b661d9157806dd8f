/*
 * Passes trigger entries on to the level: DeadZone calls the game rule directly, OutSideTriger and
 * EndTriger post to the hub, and boxTrigger starts an image tween.
 */
#include "gameplay/triggers/zones.h"

#include "engine/core/core.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/triggers/parking.h"
#include "shell/messages/notification_center.h"

namespace gameplay {

COMPONENT(DeadZone, engine::Component, FIELDS(color));
COMPONENT(OutSideTriger, engine::Component);
COMPONENT(EndTriger, engine::Component);
COMPONENT(boxTrigger, engine::Component, FIELDS(sp, endsp, time));

// OnLeft forwards here, so crossing the edge in either direction ends the same way.
void DeadZone::OnEntered(engine::Collider& other) {
  if (IsParkCube(other)) CarParkGameRule::single()->ShowOutSideOver();
}

void OutSideTriger::OnEntered(engine::Collider& other) {
  if (IsTaggedPlayer(other)) shell::Hub()->PostNotification(this, "OutSide");
}

void EndTriger::OnEntered(engine::Collider& other) {
  if (IsTaggedPlayer(other)) shell::Hub()->PostNotification(this, "MissionComplete");
}

void boxTrigger::OnEntered(engine::Collider&) {
  engine::LogInfo("触发");
  sp->SetEnabled(true);
  // The end position is read once, on entry, so the flight does not follow endsp if it moves
  // later.
  tween::Move(sp->object, endsp->object->Position(), time);
}

}  // namespace gameplay
