/*
 * Guides the player to the current checkpoints. A GuidePointNode puts its object into one of
 * InGameMission's two target lists when it starts and takes it out when it completes.
 * GetNearestTarget searches those lists, and MissionArrow points from its `target` towards
 * whatever `lookTarget` it has been given.
 */
#include "gameplay/missions/guidance.h"

#include "engine/core/core.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/triggers/parking.h"
#include "gameplay/world/mini_map.h"

namespace gameplay {

using engine::Flat;
using engine::Object;
using engine::Ref;
using engine::Vec3;

COMPONENT(InGameMission, engine::Component,
          FIELDS(mainTarget, othertarget, isInCanNotHitTrigger, missionInfos));
COMPONENT(MissionArrow, engine::Component,
          FIELDS(target, lookTarget, angleOffset, value1, value2, show, arrowMat));
COMPONENT(GuidePointNode, MissionNode, FIELDS(view, isOther));

// Empty references are skipped. Of two equally near targets the earlier in the list wins, because
// the comparison is strict.
Ref<Object> InGameMission::GetNearestTarget(const Object& own, bool isother) const {
  Ref<Object> nearest;
  for (const Ref<Object>& candidate : isother ? othertarget : mainTarget) {
    if (candidate &&
        (!nearest || GetTwoTargetDistance(own, *candidate) < GetTwoTargetDistance(own, *nearest)))
      nearest = candidate;
  }
  return nearest;
}

float InGameMission::GetTwoTargetDistance(const Object& a, const Object& b) {
  return engine::Length(Flat(a.Position() - b.Position()));
}

// FailInfo(2) gives "TASK2 " and then missionInfos[1]; an index of 0 or past the end throws.
std::string InGameMission::FailInfo(int index) const {
  return fmt::format("TASK{} {}", index, missionInfos.at(index - 1));
}

void MissionArrow::OnAfterFrame() {
  // Hidden by scale, so the object stays active and this method can show it again.
  if (!lookTarget) return object->SetLocalScale(Vec3(0));
  const Vec3 way = Flat(lookTarget->Position() - target->Position());
  object->SetPose(target->Position(), engine::Facing(way) * engine::FromAngles(angleOffset));
  const float distance = engine::Length(way);
  object->SetLocalScale(Vec3(show && distance >= 50 && distance <= 3000 ? 1 : 0));

  // 1 when the arrow points along the target's heading or straight back, 0 when it points across.
  // At 45 degrees it is 0.5, which gives tilts of 7.5 and 10 by default. They take effect in the
  // next frame's pose.
  const float along =
      std::abs(engine::AngleBetween(Flat(target->Forward()), Flat(object->Forward())) - 90) / 90;
  angleOffset.x = value1 * along;
  angleOffset.z = value2 * (1 - along);
}

void GuidePointNode::OnCreated() {
  if (!isOther) return;
  constexpr engine::Color kRed{1, 0, 0};
  view->Get<MiniMapPoint>()->uiColor = kRed;
  view->Get<engine::MeshRenderer>()->OwnMaterial()->color = kRed;
}

void GuidePointNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(isOther, "isOther");
}

void GuidePointNode::MissionInit() {
  MissionNode::MissionInit();
  view->SetActive(false);
}

void GuidePointNode::MissionStart() {
  MissionNode::MissionStart();
  view->SetActive(true);
  Targets().emplace_back(object);
}

void GuidePointNode::OnEntered(engine::Collider& other) {
  // Without isActive, driving through a checkpoint before its turn would complete it.
  if (isActive && (IsParkCube(other) || IsTaggedPlayer(other))) MissionComplete();
}

void GuidePointNode::MissionComplete() {
  view->SetActive(false);
  // Removed before the base completes the node, so that whatever follows no longer finds this
  // target.
  std::erase(Targets(), object);
  MissionNode::MissionComplete();
}

// Start and completion both choose the list by isOther, so it must not change between them or the
// entry would stay behind.
std::vector<Ref<Object>>& GuidePointNode::Targets() const {
  InGameMission& mission = *CarParkGameRule::single()->ingameMission;
  return isOther ? mission.othertarget : mission.mainTarget;
}

}  // namespace gameplay
