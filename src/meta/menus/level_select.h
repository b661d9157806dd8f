#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace shell {
class SelectType1;
}

namespace meta {

class LevelListMaker;

/// Fills the pages of the level grid, and opens it at the player's level.
class LevelSelect : public engine::Component {
 public:
  engine::Ref<LevelListMaker> maker;
  engine::Ref<shell::SelectType1> pageSelect;

  void Back();
  /// For the arrows beside the grid: 1 is the next page, -1 the one before.
  void TurnPage(int step);

 private:
  void OnFirstFrame() override;
};

/// A level's tile: its number and stars, or a lock.
class LevelIcon : public engine::Component {
 public:
  bool isLevelTypeImage = true;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Image> lockimage;
  std::vector<engine::Ref<engine::Image>> stars;
  engine::Ref<engine::Image> star;  ///< the parent of the stars
  std::shared_ptr<engine::Sprite> lightStar, darkStar;
  std::shared_ptr<engine::Sprite> unlockMainImge, lockMainImage;
  int level = 0;
  int starCount = 0;
  bool islock = false;

  void SetLock() { ShowLock(true); }
  void SetUnLock();
  void OnClick();
  void onNext();

 private:
  void ShowLock(bool locked);
};

}  // namespace meta
