/*
 * Decides when the vehicle counts as parked. ParkTriger boxes keep a count and a target from
 * physics events, and the bays read these once a frame and time how long the vehicle stands still.
 * ParkArea also demands empty edges and shows a bar, while ParkArea_Carry needs its centre box
 * alone; both report success with "ParkOK" on their own object. EasyParkTrigger tracks the cube
 * itself and stops the body instead of timing it.
 */
#include "gameplay/triggers/parking.h"

#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "shell/messages/notification_center.h"

namespace gameplay {

COMPONENT(ParkTriger, engine::Component, FIELDS(hitCount, target));
COMPONENT(ParkInfo, engine::Component, FIELDS(bar));
COMPONENT(ParkArea, engine::Component,
          FIELDS(Sides, center, angle, time, completeTime, progress, succeed, ParkCompleteSendMessge,
                 targetSpeed));
COMPONENT(ParkArea_Carry, engine::Component, FIELDS(center, time, completeTime, succeed, targetSpeed));
COMPONENT(EasyParkTrigger, engine::Component, FIELDS(target, carbody, parkOk));

namespace {

constexpr float kStandstill = 0.1f;  // m/s

}  // namespace

bool IsParkCube(const engine::Collider& collider) { return collider.object->name == "ParkCube"; }
bool IsTaggedPlayer(const engine::Collider& collider) { return collider.object->tag == "Player"; }

void ParkTriger::OnEntered(engine::Collider& other) {
  if (!IsParkCube(other)) return;
  ++hitCount;
  target = other.object;
}

void ParkTriger::OnLeft(engine::Collider& other) {
  if (!IsParkCube(other)) return;
  --hitCount;
  target = nullptr;
}

// Needs a target, which is read unchecked; the bays call HoldsVehicle first. The speed comes from
// the body on the cube's parent.
float ParkTriger::VehicleSpeed() const {
  return engine::Length(engine::Flat(target->Parent()->Get<engine::RigidBody>()->Velocity()));
}

void ParkInfo::SetBar(float amount) { bar->SetFillAmount(amount); }

void ParkArea::OnFrame() {
  if (succeed) return;
  if (!center->HoldsVehicle()) return RemoveBar();
  targetSpeed = center->VehicleSpeed();
  const bool onAnEdge = std::ranges::any_of(Sides, [](const auto& side) { return side->hitCount != 0; });
  // Touching an edge or moving at 0.1 or more starts the wait over, but a bar already on show
  // stays and drops to zero.
  if (onAnEdge || targetSpeed >= kStandstill) {
    time = progress = 0;
    if (bar) bar->SetBar(0);
    return;
  }
  if (!bar) bar = engine::Spawn("ParkInfo")->Get<ParkInfo>();
  bar->SetBar(progress);
  // Capping the time lets it land exactly on completeTime. With the default of 2, a time of 1
  // gives a progress of 0.5.
  time = std::min(time + engine::Time().step, completeTime);
  progress = engine::InverseLerp(0, completeTime, time);
  if (time >= completeTime) Complete();
}

void ParkArea::Complete() {
  // Set before anything is sent, so OnFrame returns early from now on and the bay reports once.
  succeed = true;
  RemoveBar();
  object->Send("ParkOK", center->target);
  shell::Hub()->PostNotification(this, ParkCompleteSendMessge);
}

void ParkArea::RemoveBar() {
  // The reference is cleared as the bar is destroyed, so the repeated calls from OnFrame with no
  // vehicle inside do nothing.
  if (bar) std::exchange(bar, nullptr)->object->Destroy();
}

void ParkArea_Carry::OnFrame() {
  if (succeed || !center->HoldsVehicle()) return;
  targetSpeed = center->VehicleSpeed();
  // One frame at 0.1 or faster puts the time back to zero. With the default of 0.1 s and steps of
  // 0.02 s, about five still frames in a row are enough.
  time = targetSpeed < kStandstill ? std::min(time + engine::Time().step, completeTime) : 0;
  succeed = targetSpeed < kStandstill && time >= completeTime;
  if (succeed) object->Send("ParkOK", center->target);
}

void EasyParkTrigger::OnEntered(engine::Collider& other) {
  if (!IsParkCube(other)) return;
  target = other.object;
  carbody = target->Parent()->Get<engine::RigidBody>();
}

void EasyParkTrigger::OnLeft(engine::Collider& other) {
  if (target == other.object) target = nullptr;
}

void EasyParkTrigger::OnFrame() {
  // The target is tested before carbody, which is only set along with it. Only speed along the
  // vehicle's own z axis counts, so sideways sliding does not delay the stop.
  if (parkOk || !target || std::abs(carbody->LocalVelocity().z) >= kStandstill) return;
  engine::LogInfo("parkok");
  carbody->SetVelocity(engine::Vec3(0));
  parkOk = true;
}

}  // namespace gameplay
