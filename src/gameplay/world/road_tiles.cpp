/*
 * Builds a road by walking a grid of tiles: a copy goes one step along its predecessor's exit, is
 * turned to fit, and supplies the exit for the next step. CrearWorld clears the last result, draws
 * random tiles within the difficulty budgets, adds start and end, and records names, positions and
 * angles. CreatLevel lays the road again from that record. The walk's state is nowVec, nowIndex
 * and the back of loadmap, which Clear resets together.
 */
#include "gameplay/world/road_tiles.h"

#include <algorithm>

#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/render/renderer.h"
#include "gameplay/world/map_variants.h"

namespace gameplay {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

RECORD(MapData, FIELDS(inMap, outRotate, outMap));
COMPONENT(Map, engine::Component, FIELDS(easy, medium, hard, is90, outMapVec, mapDatas),
          METHODS(SetVisibal, SetDisVisibal));
COMPONENT(RoadMapCreator, engine::Component,
          FIELDS(autoCreat, maps, startMap, endMap, easyCount, mediumCount, hardCount, roadNumber, mapsName,
                 mapsPosition, mapsAnlge, startMapPosition, startMapAngle, endMapPosition, endMapAngle,
                 mapIndex, BestTime, loadmap),
          METHODS(CreatLevel, CrearWorld, CreatOne, Clear));

namespace {

constexpr float kTileSize = 130;
constexpr float kSecondsPerTile = 13;
constexpr int kAttempts = 1000;

Ref<Map> Lay(const Ref<Map>& tile, Vec3 position, Vec3 angles) {
  return engine::Instantiate(tile, {.position = position, .rotation = engine::FromAngles(angles)});
}

/// The yaw at which the end tile opens towards a road that arrives along `direction`.
float YawAgainst(Vec2 direction) {
  // A road arriving along (1, 0) gets 270, one along (0, 1) gets 180.
  if (direction.x != 0) return direction.x > 0 ? 270 : 90;
  return direction.y > 0 ? 180 : 0;
}

}  // namespace

void Map::OnCreated() { list = object->GetAllInChildren<engine::Renderer>(); }

void Map::OnFirstFrame() {
  if (object->Child("0")) ShowChosenVariant(*object);
}

void Map::ShowRenderers(bool shown) {
  for (const auto& renderer : list) {
    if (renderer) renderer->SetEnabled(shown);
  }
}

void Map::ChooseRotateRandom(Vec2 entering) {
  mapDatas = engine::LoadTemplate(is90 ? "RoadMapData/90Road" : "RoadMapData/0Road")->Get<Map>()->mapDatas;
  const auto row = std::ranges::find_if(
      mapDatas, [&](const MapData& data) { return glm::distance(data.inMap, entering) < 1e-5f; });
  // Without a matching row the tile keeps its angles and the exit it was saved with.
  if (row == mapDatas.end()) return;
  // One index picks both yaw and exit, since the two lists run in parallel.
  const int choice = engine::Random().Int(0, static_cast<int>(row->outMap.size()));
  object->SetAngles({0, row->outRotate.at(choice), 0});
  outMapVec = row->outMap.at(choice);
}

void RoadMapCreator::OnFirstFrame() {
  if (autoCreat) CreatLevel();
}

void RoadMapCreator::CreatLevel() {
  // The three record lists share one index. Tiles laid here do not enter loadmap, so Clear leaves
  // them standing.
  for (size_t entry = 0; entry < mapsName.size(); ++entry) {
    for (const Ref<Map>& tile : maps) {
      if (tile->object->name == mapsName[entry]) Lay(tile, mapsPosition.at(entry), mapsAnlge.at(entry));
    }
  }
  Lay(startMap, startMapPosition, startMapAngle);
  Lay(endMap, endMapPosition, endMapAngle);
}

void RoadMapCreator::CrearWorld() {
  Clear();
  easyCountSave = easyCount;
  mediumCountSave = mediumCount;
  hardCountSave = hardCount;
  // A negative budget would count down without reaching zero, so one such count leaves the road
  // with just its start and end.
  if (std::min({easyCount, mediumCount, hardCount}) >= 0) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) CreatOne();
  }
  // The start must be in loadmap before the end is placed: with no tiles drawn, it is the back
  // that PlaceEnd reads.
  PlaceStart();
  PlaceEnd();
  // Start and end are not in mapsName, so ten drawn tiles give 130 seconds.
  BestTime = kSecondsPerTile * static_cast<float>(mapsName.size());
}

void RoadMapCreator::CreatOne() {
  if (maps.empty()) return;
  const Ref<Map> original = maps[engine::Random().Int(0, static_cast<int>(maps.size()))];
  if (!TakeBudgets(*original)) return;

  // The start's cell is (0, 0) and loadmap is still empty, so the first tile goes to cell (0, 1),
  // at z = 130.
  const Vec2 entering = nowIndex == 0 ? Vec2(0, 1) : loadmap.back()->outMapVec;
  const Ref<Map> tile = Extend(original, entering);
  tile->ChooseRotateRandom(entering);
  mapIndex.push_back(nowVec);
  mapsName.push_back(tile->object->name);
  mapsPosition.push_back(tile->object->Position());
  mapsAnlge.push_back(tile->object->Angles());
  ++nowIndex;
}

void RoadMapCreator::Clear() {
  nowIndex = 0;
  nowVec = Vec2(0);
  for (const Ref<Map>& tile : loadmap) {
    if (tile) tile->object->DestroyNow();
  }
  loadmap.clear();
  mapIndex.clear();
  mapsName.clear();
  mapsPosition.clear();
  mapsAnlge.clear();
}

bool RoadMapCreator::TakeBudgets(const Map& tile) {
  const auto take = [](int& budget) {
    if (budget == 0) return false;
    --budget;
    return true;
  };
  return (!tile.easy || take(easyCountSave)) && (!tile.medium || take(mediumCountSave)) &&
         (!tile.hard || take(hardCountSave));
}

Ref<Map> RoadMapCreator::Extend(const Ref<Map>& tile, Vec2 direction) {
  nowVec += direction;
  const Ref<Map> copy = Lay(tile, Vec3(nowVec.x, 0, nowVec.y) * kTileSize, Vec3(0));
  copy->object->SetParent(object);
  loadmap.push_back(copy);
  return copy;
}

void RoadMapCreator::PlaceStart() {
  const Ref<Map> start = Lay(startMap, Vec3(0), Vec3(0));
  start->object->SetParent(object);
  // It goes to the front although it is laid late, so that the back stays the last drawn tile.
  loadmap.insert(loadmap.begin(), start);
  startMapPosition = start->object->Position();
  startMapAngle = start->object->Angles();
}

void RoadMapCreator::PlaceEnd() {
  // Read before Extend, which makes the end tile itself the back.
  const Vec2 arriving = loadmap.back()->outMapVec;
  engine::Object& end = *Extend(endMap, arriving)->object;
  end.SetAngles({0, YawAgainst(arriving), 0});
  endMapPosition = end.Position();
  endMapAngle = end.Angles();
}

}  // namespace gameplay
