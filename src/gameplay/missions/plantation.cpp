/*
 * Builds a ploughing field from recorded tiles and measures how many of its clods are gone.
 * PlantationLevelMap records an arrangement; PlantationLevelMission lays a tile for each named
 * record and links it back to itself. A clod that SubOne clears on a laid tile makes the field
 * recount, and an active PloughNode compares the resulting percentage with its threshold on each
 * frame. Templates are matched by object name, so a record whose name fits none gets the default.
 */
#include "gameplay/missions/plantation.h"

#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/missions/guidance.h"

namespace gameplay {

using engine::Object;
using engine::Ref;
using engine::Vec3;

COMPONENT(PlantationMission, engine::Component,
          FIELDS(levelMission, number, missionTrigger, disactiveFinishTrigger), METHODS(GetMissionTriggers));
COMPONENT(PlantationMissionPrefabLoader, engine::Component, FIELDS(defaultPrefab, prefabList));
RECORD(PlantationLevelMapData, FIELDS(localPositon, localRotation, prefabName, useParent));
COMPONENT(PlantationLevelMap, engine::Component,
          FIELDS(prefabLoader, TileSystemRoot, landSurface, titleSystemRootName, levelDatas),
          METHODS(SaveLevelMission));
COMPONENT(PlantationLevelMission, engine::Component,
          FIELDS(levelMaps, missionParents, landShowObjs, missions, autoLoad, autoFreshMissionState,
                 percentOffset),
          METHODS(LoadLevelMission, ClearLevelMission, FreshMissionFinishState));
COMPONENT(PloughNode, MissionNode, FIELDS(view, mapPoint, plantationLevelMission, missionPesent));

void PlantationMission::SubOne(const Ref<engine::Collider>& clod) {
  // A clod that is no longer listed has been counted before and is ignored. Erasing is what counts
  // it: number stays the same, so when 11 listed clods become 10, FinishCount goes from 0 to 1.
  if (std::erase(missionTrigger, clod) == 0) return;
  clod->SetEnabled(false);
  if (disactiveFinishTrigger) clod->object->SetActive(false);
  if (levelMission) levelMission->FreshMissionFinishState();
}

void PlantationMission::GetMissionTriggers() {
  missionTrigger = object->GetAllInChildren<engine::Collider>();
  number = static_cast<int>(missionTrigger.size());
}

Ref<PlantationMission> PlantationMissionPrefabLoader::GetPrefab(const std::string& name) const {
  Ref<PlantationMission> found = defaultPrefab;
  for (const auto& prefab : prefabList) {
    if (prefab->object->name == name) found = prefab;
  }
  return found;
}

Ref<PlantationMission> PlantationMissionPrefabLoader::InstantiateMission(
    const Ref<PlantationMission>& prefab) {
  return prefab ? engine::Instantiate(prefab) : nullptr;
}

void PlantationLevelMapData::GetData(const PlantationMission& tile) {
  // With useParent the place comes from the tile's parent, while the angles and the name are still
  // the tile's own.
  localPositon = useParent ? tile.object->Parent()->LocalPosition() : tile.object->LocalPosition();
  localRotation = tile.object->LocalAngles();
  prefabName = tile.object->name;
}

void PlantationLevelMapData::SetData(PlantationMission& tile, const Ref<Object>& parent) const {
  // The parent is set first, because the recorded position and angles are relative to it.
  tile.object->SetParent(parent);
  tile.object->SetLocalPosition(localPositon);
  tile.object->SetLocalAngles(localRotation);
}

void PlantationLevelMap::SaveLevelMission() {
  levelDatas.clear();
  for (const auto& tile : TileSystemRoot->GetAllInChildren<PlantationMission>())
    levelDatas.emplace_back().GetData(*tile);
  object->SetPose(TileSystemRoot->LocalPosition(), TileSystemRoot->Rotation());
  object->SetLocalScale(TileSystemRoot->LocalScale());
  titleSystemRootName = TileSystemRoot->name;
}

void PlantationLevelMission::OnFirstFrame() {
  if (autoLoad) LoadLevelMission();
}

void PlantationLevelMission::OnFrame() {
  if (autoFreshMissionState) FreshMissionFinishState();
}

void PlantationLevelMission::LoadLevelMission() {
  // Loading twice therefore rebuilds the field instead of laying a second one over it.
  ClearLevelMission();
  for (const auto& map : levelMaps) Lay(*map);
}

void PlantationLevelMission::Lay(const PlantationLevelMap& map) {
  const Ref<Object> parent = engine::NewObject(fmt::format("MissionMap:{}", missionParents.size()), object);
  parent->SetLocalAngles({90, 0, 0});
  parent->SetLocalScale(map.object->LocalScale());
  missionParents.push_back(parent);
  landShowObjs.push_back(
      engine::Instantiate(map.landSurface, {parent, parent->Position(), parent->Rotation()}));

  for (const PlantationLevelMapData& record : map.levelDatas) {
    if (record.prefabName.empty()) continue;
    const auto tile =
        PlantationMissionPrefabLoader::InstantiateMission(map.prefabLoader->GetPrefab(record.prefabName));
    record.SetData(*tile, parent);
    // Without this link SubOne would still clear clods but would not refresh the percentages.
    tile->levelMission = this;
    missions.push_back(tile);
  }
}

void PlantationLevelMission::ClearLevelMission() {
  // Each list is emptied before its objects are destroyed, and the tiles and surfaces go before
  // the parents that hold them.
  for (const auto& tile : std::exchange(missions, {})) tile->object->Destroy();
  for (const auto& surface : std::exchange(landShowObjs, {})) surface->Destroy();
  for (const auto& parent : std::exchange(missionParents, {})) parent->Destroy();
}

void PlantationLevelMission::FreshMissionFinishState() {
  int total = 0, cleared = 0;
  for (const auto& tile : missions) {
    total += tile->number;
    cleared += tile->FinishCount();
  }
  const float fraction = total == 0 ? 0 : static_cast<float>(cleared) / static_cast<float>(total);
  missionFinishPercent = fraction * 100;
  // The bonus scales the fraction: with 200 clods, 181 of them cleared and percentOffset 10, the
  // plain figure is 90.5 and this one is 0.905 * 110 = 99.55, which already passes PloughNode's
  // default threshold of 99. A field without clods stays at 0.
  missionOffsetFinishPercent = engine::Clamp(fraction * (percentOffset + 100), 0.f, 100.f);
}

void PloughNode::MissionInit() {
  MissionNode::MissionInit();
  view->SetActive(false);
  mapPoint->SetActive(false);
}

void PloughNode::MissionStart() {
  MissionNode::MissionStart();
  const auto rule = CarParkGameRule::single();
  rule->ChangeToPloughPesent();
  view->SetActive(true);
  mapPoint->SetActive(true);
  rule->ingameMission->mainTarget.emplace_back(object);
}

void PloughNode::OnFrame() {
  if (!isActive) return;
  CarParkGameRule::single()->FreshPloughPessent(*plantationLevelMission);
  // The test is strict and the percentage is capped at 100, so a threshold of 100 would never be
  // passed.
  if (plantationLevelMission->missionOffsetFinishPercent > missionPesent) MissionComplete();
}

void PloughNode::MissionComplete() {
  const auto rule = CarParkGameRule::single();
  std::erase(rule->ingameMission->mainTarget, object);
  rule->ChangeToMap();
  mapPoint->SetActive(false);
  // This call comes last because it starts the next node; otherwise ChangeToMap would run after
  // the ChangeToPloughPesent of a PloughNode that follows.
  MissionNode::MissionComplete();
}

}  // namespace gameplay
