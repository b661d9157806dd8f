#pragma once

#include "gameplay/missions/mission_node.h"

namespace engine {
class Collider;
}

// The field of a ploughing mission: tiles of clods, built from records.
namespace gameplay {

class PlantationLevelMission;

/// One tile of a field, with the clods that are left on it.
class PlantationMission : public engine::Component {
 public:
  engine::Ref<PlantationLevelMission> levelMission;
  int number = 11;  ///< the clods that it began with
  std::vector<engine::Ref<engine::Collider>> missionTrigger;
  bool disactiveFinishTrigger = true;  ///< hide a cleared clod

  int FinishCount() const { return number - static_cast<int>(missionTrigger.size()); }
  /// Clears a clod, once.
  void SubOne(const engine::Ref<engine::Collider>& clod);
  /// For designers: lists the colliders below the tile.
  void GetMissionTriggers();
};

/// The tile templates of a field, by name.
class PlantationMissionPrefabLoader : public engine::Component {
 public:
  engine::Ref<PlantationMission> defaultPrefab;
  std::vector<engine::Ref<PlantationMission>> prefabList;

  /// The last template of that name, or else the default.
  engine::Ref<PlantationMission> GetPrefab(const std::string& name) const;
  static engine::Ref<PlantationMission> InstantiateMission(const engine::Ref<PlantationMission>& prefab);
};

/// Where one tile lies. A field's layout is pitched flat, so y runs along the ground.
struct PlantationLevelMapData {
  engine::Vec3 localPositon{0}, localRotation{0};
  std::string prefabName;
  bool useParent = true;  ///< record the place of the tile's parent

  void GetData(const PlantationMission& tile);
  void SetData(PlantationMission& tile, const engine::Ref<engine::Object>& parent) const;
};

/// The recorded tiles of one part of a field.
class PlantationLevelMap : public engine::Component {
 public:
  engine::Ref<PlantationMissionPrefabLoader> prefabLoader;
  engine::Ref<engine::Object> TileSystemRoot;  ///< the arrangement to record
  engine::Ref<engine::Object> landSurface;     ///< the template of the ground under the tiles
  std::string titleSystemRootName;
  std::vector<PlantationLevelMapData> levelDatas;

  /// For designers: records the tiles under `TileSystemRoot`.
  void SaveLevelMission();
};

/// A field: builds its tiles, and knows how much of it is ploughed.
class PlantationLevelMission : public engine::Component {
 public:
  std::vector<engine::Ref<PlantationLevelMap>> levelMaps;
  std::vector<engine::Ref<engine::Object>> missionParents, landShowObjs;
  std::vector<engine::Ref<PlantationMission>> missions;
  bool autoLoad = false;
  bool autoFreshMissionState = false;
  float percentOffset = 10;  ///< a bonus, so that the last clods may be left
  float missionFinishPercent = 0;
  float missionOffsetFinishPercent = 0;  ///< with the bonus: what is shown and tested

  void LoadLevelMission();
  void ClearLevelMission();
  void FreshMissionFinishState();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Lay(const PlantationLevelMap& map);
};

/// Shows a field's progress, and completes once that passes a threshold.
class PloughNode : public MissionNode {
 public:
  engine::Ref<engine::Object> view, mapPoint;
  engine::Ref<PlantationLevelMission> plantationLevelMission;
  float missionPesent = 99;

  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;

 private:
  void OnFrame() override;
};

}  // namespace gameplay
