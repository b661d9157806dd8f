#pragma once

#include <vector>

#include "engine/core/component.h"

namespace meta {

/// Copies a tile into a grid of pages, for the levels and for the maps.
class LevelListMaker : public engine::Component {
 public:
  engine::Ref<engine::Object> copyLevel;  ///< the tile; destroyed once the list is made
  engine::Ref<engine::Object> pagebg;     ///< a page's background, if any; destroyed likewise
  int tileX = 5, tileY = 2;               ///< columns and rows of a page
  float tileXDistance = 10;
  float tileYDistance = 10;  ///< negative to lay the rows downward
  float pageDistance = 1280;
  int makeNumber = 30;
  engine::Vec2 positionOffset{0};  ///< of the first tile
  bool useYDir = false;            ///< the pages follow each other along y
  bool autoMaker = false;          ///< makes `makeNumber` tiles when created
  bool freashPosition = false;     ///< lays the tiles out in every frame
  std::vector<engine::Ref<engine::Object>> list;
  std::vector<engine::Vec3> positions;
  bool freshPosBySelf = false;  ///< lays the tiles at `positions` in place of the grid

  /// Makes at least one tile.
  const std::vector<engine::Ref<engine::Object>>& MakeList(int number);
  int GetPageCountPer() const { return tileX * tileY; }
  int GetLevelPage(int nowlevel) const { return (nowlevel - 1) / GetPageCountPer(); }
  void FreashPosition();
  void freashPositionByRemenberPos();
  void getPositions();

 private:
  void OnCreated() override;
  void OnFrame() override;
  engine::Vec2 PageOffset(int page) const;
  void AddPageBackground(int page);
};

}  // namespace meta
