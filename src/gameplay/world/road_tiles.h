#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Renderer;
}

namespace gameplay {

/// A row of a turning table: the ways in which a tile may lie when the road enters it along `inMap`.
struct MapData {
  engine::Vec2 inMap{0};
  std::vector<float> outRotate;      ///< yaws
  std::vector<engine::Vec2> outMap;  ///< the exit that goes with each yaw
};

/// A square tile of road. Directions are steps on the grid of tiles: (0, 1) is +z.
class Map : public engine::Component {
 public:
  bool easy = false, medium = false, hard = false;
  bool is90 = false;
  engine::Vec2 outMapVec{0};
  std::vector<MapData> mapDatas;

  void ChooseRotateRandom(engine::Vec2 entering);
  void SetVisibal() { ShowRenderers(true); }
  void SetDisVisibal() { ShowRenderers(false); }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void ShowRenderers(bool shown);

  std::vector<engine::Ref<engine::Renderer>> list;
};

/// Generates and records a random chain of road tiles while a layout is edited, and rebuilds it in play.
class RoadMapCreator : public engine::Component {
 public:
  bool autoCreat = true;
  std::vector<engine::Ref<Map>> maps;  ///< templates
  engine::Ref<Map> startMap, endMap;
  int easyCount = 0, mediumCount = 0, hardCount = 0;
  int roadNumber = 10;  ///< a designer's note

  // The record of the chain.
  std::vector<std::string> mapsName;
  std::vector<engine::Vec3> mapsPosition, mapsAnlge;
  engine::Vec3 startMapPosition{0}, startMapAngle{0}, endMapPosition{0}, endMapAngle{0};
  std::vector<engine::Vec2> mapIndex;
  float BestTime = 0;

  std::vector<engine::Ref<Map>> loadmap;  ///< the tiles of the last generation, the start first

  void CreatLevel();
  void CrearWorld();
  void CreatOne();
  void Clear();

 private:
  void OnFirstFrame() override;
  bool TakeBudgets(const Map& tile);
  /// Puts a copy of the tile in the next cell along `direction`.
  engine::Ref<Map> Extend(const engine::Ref<Map>& tile, engine::Vec2 direction);
  void PlaceStart();
  void PlaceEnd();

  int easyCountSave = 0, mediumCountSave = 0, hardCountSave = 0;
  int nowIndex = 0;
  engine::Vec2 nowVec{0};
};

}  // namespace gameplay
