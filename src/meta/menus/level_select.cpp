/*
 * Builds the level menu from the level records: the page control is set up first, then one tile
 * per record is made and filled. A tile keeps its own copy of level number and star count, and a
 * click on an open one stores the number in the player record before loading the game scene.
 */
#include "meta/menus/level_select.h"

#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/menus/level_list_maker.h"
#include "shell/audio/sound_setting.h"
#include "shell/data/progress.h"
#include "shell/scenes/loading.h"
#include "shell/ui/scroll/page_select.h"

namespace meta {

COMPONENT(LevelSelect, engine::Component, FIELDS(maker, pageSelect), METHODS(Back, TurnPage));
COMPONENT(LevelIcon, engine::Component,
          FIELDS(isLevelTypeImage, levelText, lockimage, stars, star, lightStar, darkStar, unlockMainImge,
                 lockMainImage, level, starCount, islock),
          METHODS(SetLock, SetUnLock, OnClick, onNext));

void LevelSelect::OnFirstFrame() {
  constexpr std::string_view kKeyPrefix = "level";
  const auto levels = shell::GameDataExtensions::GetDataList<shell::LevelData>();
  const int count = static_cast<int>(levels.size());
  // Rounds up, so 30 levels at 10 a page give 3 pages and 31 give 4.
  pageSelect->maxPage = (count + maker->GetPageCountPer() - 1) / maker->GetPageCountPer();
  // Pages count from 0 but levels from 1: level 10 is on page 0, level 11 on page 1.
  pageSelect->nowPage = maker->GetLevelPage(shell::Player()->nowlevel);

  const auto& tiles = maker->MakeList(count);
  for (int i = 0; i < count; ++i) {
    const auto icon = tiles[i]->Get<LevelIcon>();
    // The number comes from the key, so level12 gives 12; a key without a number after the prefix
    // throws. Number and stars must be set before SetUnLock, which draws them.
    icon->level = engine::ParseInt(levels[i]->Key.substr(kKeyPrefix.size())).value();
    icon->starCount = levels[i]->nowStars;
    levels[i]->isunlcok ? icon->SetUnLock() : icon->SetLock();
  }
}

void LevelSelect::Back() { shell::Loading::LoadScene("Garage"); }

void LevelSelect::TurnPage(int step) {
  // With 3 pages the result stays within 0 to 2, so turning past either end does nothing.
  pageSelect->nowPage = std::clamp(pageSelect->nowPage + step, 0, pageSelect->maxPage - 1);
}

void LevelIcon::ShowLock(bool locked) {
  islock = locked;
  lockimage->SetEnabled(locked);
  lockimage->object->SetActive(locked);
  star->object->SetLocalScale(engine::Vec3(locked ? 0 : 1));
  levelText->SetEnabled(!locked);
  Get<engine::Image>()->sprite = locked ? lockMainImage : unlockMainImge;
}

void LevelIcon::SetUnLock() {
  ShowLock(false);
  levelText->text = engine::ToText(level);
  // Two stars collected out of three light the first two pictures and leave the third dark.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < starCount ? lightStar : darkStar;
}

void LevelIcon::OnClick() {
  shell::SoundSetting::PlaySound("Menu_Click01");
  if (islock) return;
  shell::Player()->nowlevel = level;
  onNext();
}

void LevelIcon::onNext() { shell::Loading::LoadScene("ingame"); }

}  // namespace meta
