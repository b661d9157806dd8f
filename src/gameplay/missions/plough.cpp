/*
 * Draws a plough's furrow and clears the clods that its blade meets. While the plough is lowered,
 * PlantationClearer counts down to the next sample; a sample adds a furrow point and decides from
 * the speed whether the blade clears. PlantationTrigger reads that decision, playParticlesFlag,
 * when it touches a clod, and has the clod's tile remove it. The decision stands until the next
 * sample, so it can lag behind the speed by one interval.
 */
#include "gameplay/missions/plough.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/render/strips.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/missions/plantation.h"
#include "gameplay/parts/joint_item.h"
#include "gameplay/world/set_ground_position.h"

namespace gameplay {
namespace {

using engine::GroundStrip;
using engine::Vec3;

bool IsClod(const engine::Collider& collider) { return collider.object->tag == "Goods"; }

}  // namespace

COMPONENT(PlantationClearer, engine::Component,
          FIELDS(minSpeed, skidMarkInterval, skidMarkIntervalLeft, roadCenterRoot, roadCenter, roadRightPoint,
                 roadLeftPoint, roadWidth, roadforwardDistance, roadStrength, roadSkidmarksPrefab,
                 detectDistance, groundLayer, particlesRoot, particles, colterItem, colterItemPercentState,
                 colterChangeStateSound, colterChangeStateWithTween, inOpen),
          METHODS(ToggleClearer, ToggleParticles, GetParticles));
COMPONENT(PlantationTrigger, engine::Component, FIELDS(clearer));

void PlantationClearer::OnCreated() {
  // The centre is placed first because both edges are measured from it: a roadWidth of 3 puts them
  // 1.5 to either side.
  roadCenter->SetPosition(roadCenterRoot->Position() + roadCenterRoot->Forward() * roadforwardDistance);
  const Vec3 toEdge = roadCenter->Right() * (roadWidth / 2);
  roadRightPoint->SetPosition(roadCenter->Position() + toEdge);
  roadLeftPoint->SetPosition(roadCenter->Position() - toEdge);
}

void PlantationClearer::OnFrame() {
  if (!userCar) FindVehicle();
  // A negative count stops the sampling until ToggleClearer lowers the plough and sets it to 0,
  // which makes the next frame take a sample.
  if (!inOpen || !roadSkidmarksPrefab || skidMarkIntervalLeft < 0) return;
  skidMarkIntervalLeft -= engine::Time().step;
  if (skidMarkIntervalLeft <= 0) Sample();
}

void PlantationClearer::FindVehicle() {
  userCar = object->GetInParents<engine::CarController>();
  targetRigidbody = userCar->Get<engine::RigidBody>();
  engine::LogInfo("{}", userCar->object->name);
}

void PlantationClearer::Sample() {
  if (!roadSkidmarks) {
    roadSkidmarks = engine::Instantiate(roadSkidmarksPrefab);
    roadSkidmarks->width = engine::Distance(roadLeftPoint->Position(), roadRightPoint->Position());
  }
  ExtendFurrow();
  playParticlesFlag = IsInClearProcess();
  ToggleParticles(playParticlesFlag);
  skidMarkIntervalLeft = skidMarkInterval;
}

void PlantationClearer::ExtendFurrow() {
  lastSkidmark = roadSkidmarks->Add(GetGroundPosition(roadLeftPoint->Position()), engine::kUp, roadStrength,
                                    lastSkidmark);
}

bool PlantationClearer::IsInClearProcess() const {
  if (!userCar->canControl || !inOpen) return false;
  // Converting the position plus the velocity gives the velocity along the plough's own axes. Only
  // forward motion counts: reversing makes z negative, which is below the default minimum of 0.2.
  return object->ToLocal(object->Position() + targetRigidbody->Velocity()).z >= minSpeed;
}

void PlantationClearer::ToggleParticles(bool flag) {
  for (const auto& dust : particles) {
    // Dust that is already in the wanted state is left alone, so a sample does not restart it.
    if (dust->IsPlaying() != flag) flag ? dust->Play() : dust->Stop();
  }
}

void PlantationClearer::ToggleClearer(bool flag) {
  inOpen = flag;
  ToggleParticles(false);
  colterItem->SetPercentValue(colterItemPercentState[inOpen], colterChangeStateWithTween);
  if (!colterChangeStateSound.empty()) engine::Sounds().Play(colterChangeStateSound);
  if (inOpen) {
    skidMarkIntervalLeft = 0;
    return;
  }
  // No samples run while the plough is raised, so the flag must drop here, or the blade would go
  // on clearing.
  playParticlesFlag = false;
  // A last point ends the furrow where the plough was raised. Before the first sample there is no
  // strip to add to, and the test skips this.
  if (lastSkidmark != GroundStrip::kNewStrip) ExtendFurrow();
  lastSkidmark = GroundStrip::kNewStrip;
}

Vec3 PlantationClearer::GetGroundPosition(Vec3 point) const {
  return SetGroundPosition::GetGroundPosition(point, detectDistance, groundLayer);
}

void PlantationClearer::GetParticles() { particles = particlesRoot->GetAllInChildren<engine::Particles>(); }

void PlantationClearer::OnEntered(engine::Collider& other) {
  if (IsClod(other)) currentMission = other.object->Parent()->Get<PlantationMission>();
}

void PlantationTrigger::OnEntered(engine::Collider& other) {
  if (clearer && clearer->playParticlesFlag && IsClod(other))
    other.object->GetInParents<PlantationMission>()->SubOne(&other);
}

}  // namespace gameplay
