/*
 * Connects the shop's buttons to shared services: tweens for showing and hiding, scene changes,
 * the coin balance, sounds and a stored flag for the video offer. The components keep no common
 * state of their own; the balance lives in the player's progress and the flag in the preferences.
 */
#include "meta/economy/coin_shop.h"

#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "shell/audio/sound_setting.h"
#include "shell/data/progress.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/loading.h"
#include "shell/ui/state_buttons.h"
#include "shell/ui/tweens/ui_tween.h"

namespace meta {

using shell::ChangeScene;
using shell::UITween;

COMPONENT(ShopPanel, MenuPanel, FIELDS(coins), METHODS(showAdshop, hideAdShop));
COMPONENT(ShopW, MenuPanel);
COMPONENT(ShopBtn, engine::Component, METHODS(shopClick));
COMPONENT(CloseShop, engine::Component, METHODS(closeShop));
COMPONENT(Shop, engine::Component, FIELDS(watchADBtn, invalidMask, isCanWatch),
          METHODS(Back, closeShop, GainCoin, RefreshWatch, WatchBtn));
COMPONENT(Coins, engine::Component, FIELDS(text), METHODS(FreashCoins, OnShop));

void ShopPanel::OnFirstFrame() { coins->SetActive(engine::SceneName() == "ingame"); }

void ShopPanel::showAdshop() { UITween::ShowTween("adShop"); }

void ShopPanel::hideAdShop() { UITween::HideTween("adShop"); }

void CloseShop::OnFirstFrame() {
  engine::SceneName() == "Garage" ? UITween::ShowTween("shopclose") : UITween::HideTween("shopclose");
}

void Shop::Back() {
  const std::string before = ChangeScene::lastSceneName();
  // The garage is reached through the loading screen, other scenes through ChangeScene.
  if (before == "Garage") return shell::Loading::LoadScene(before);
  ChangeScene::StartChange(before.empty() ? "Cover" : before);  // empty when the game was started here
}

void Shop::GainCoin(int count) {
  shell::AddCoins(count);
  shell::SoundSetting::PlaySound("Buy");
}

void Shop::RefreshWatch(bool canWatch) {
  // The mask stands in for the button: when both are set, exactly one of the two shows.
  shell::SetActiveIfSet(watchADBtn, canWatch);
  shell::SetActiveIfSet(invalidMask, !canWatch);
}

void Shop::WatchBtn() {
  RefreshWatch(false);
  // Stored as well as shown, so the used offer is remembered after the scene is gone. The coins
  // come from GainCoin, not from here.
  engine::Prefs().SetFlag("isCanWatchADBtn", false);
}

void Coins::FreashCoins() { text->text = engine::ToText(shell::Player()->money.Get()); }

void Coins::OnShop() { ChangeScene::StartChange("Shop"); }

}  // namespace meta
