/*
 * Runs a stop where people walk into a parked vehicle. ParkOK takes the walking route from the
 * parking place and starts a timer that sends people in one by one, while OnFrame watches until
 * nobody is left outside, then removes the stop and posts BusPeopleGoInOver. The derived stops
 * supply the list of people, and CarryMission sends all of its own as soon as boarding begins.
 */
#include "gameplay/missions/boarding_stops.h"

#include "engine/core/core.h"
#include "gameplay/actors/dance_people.h"
#include "gameplay/actors/random_choice.h"
#include "gameplay/missions/carriers.h"
#include "shell/messages/notification_center.h"
#include "shell/ui/tweens/ui_tween.h"

namespace gameplay {
namespace {

constexpr float kSecondsApart = 2;

}  // namespace

COMPONENT(BusRoadInfo, engine::Component, FIELDS(list));
COMPONENT(BoardingStop, engine::Component, FIELDS(nowindex), METHODS(ParkOK, NextPeople));
COMPONENT(BusParkMission, BoardingStop, FIELDS(list));
COMPONENT(CarryMission, BoardingStop, FIELDS(list, autoDestroy), METHODS(AutoDestroy));

void BoardingStop::ParkOK(engine::Ref<engine::Object> parkCube) {
  detect = true;
  // Must come before BeginBoarding, because CarryMission sends its people from there and SendIn
  // reads the route from info.
  info = parkCube->Get<BusRoadInfo>();
  BeginBoarding();
  shell::UITween::ShowTween("OpenBusDoor");
  CallLater("NextPeople", kSecondsApart);
  // Shrunk to nothing, not deactivated, because OnFrame still has to watch the boarding.
  object->SetLocalScale(engine::Vec3(0));
}

void BoardingStop::NextPeople() {
  if (++nowindex >= Count()) return;
  SendIn(nowindex);
  CallLater("NextPeople", kSecondsApart);
}

void BoardingStop::OnFrame() {
  if (!detect) return;
  for (int person = 0; person < Count(); ++person) {
    // A person counts as aboard once their object is inactive. With nobody on the list the stop
    // ends in the first frame after parking.
    if (IsOutside(person)) return;
  }
  object->Parent()->Destroy();
  shell::UITween::HideTween("OpenBusDoor2");
  shell::Hub()->PostNotification(this, "BusPeopleGoInOver");
}

void BusParkMission::OnFirstFrame() {
  for (int absent = engine::Random().Int(3, 5); absent > 0; --absent) {
    const auto passenger = AnyOf(list);
    // Taken off the list before being destroyed, so that Count and IsOutside do not reach a
    // passenger who is gone.
    std::erase(list, passenger);
    passenger->object->Destroy();
  }
}

bool BusParkMission::IsOutside(int index) const { return list[index]->object->IsActive(); }

void BusParkMission::SendIn(int index) { list.at(index)->WalkToTarget(info->list); }

void CarryMission::AutoDestroy() {
  if (autoDestroy) object->Parent()->Destroy();
}

bool CarryMission::IsOutside(int index) const { return list[index]->object->IsActive(); }

void CarryMission::SendIn(int index) { list[index]->WalkToTarget(info->list); }

void CarryMission::BeginBoarding() {
  // Once boarding has begun, a later AutoDestroy call must not take the stop away.
  autoDestroy = false;
  for (int worker = 0; worker < Count(); ++worker) SendIn(worker);
}

}  // namespace gameplay
