/*
 * Lists the maps as tiles, lets the player choose or buy one, and shows the choice on a large
 * card. The choice itself lives in Player()->nowScene, and two notifications keep the parts in
 * step. FreashSceneChoose makes the tiles compare themselves with nowScene; the chosen one answers
 * with FreashInfo, from whose sender SceneSelect learns the current tile. Tiles need their data
 * loaded before they can react.
 */
#include "meta/menus/scene_select.h"

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/economy/purchases.h"
#include "meta/economy/unlock_animate.h"
#include "meta/menus/icons.h"
#include "meta/menus/level_list_maker.h"
#include "shell/audio/sound_setting.h"
#include "shell/data/item_keys.h"
#include "shell/data/progress.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/loading.h"
#include "shell/ui/dialogs/info_windows_ctrl.h"
#include "shell/ui/tweens/ui_tween.h"

namespace meta {

using shell::GameDataExtensions;
using shell::Hub;
using shell::Player;
using shell::SceneData;

COMPONENT(SceneButton, services::SDKComponent,
          FIELDS(sceneName, needCoin, view, lockImage, outLine, buyButton),
          METHODS(LoadData, FreashSceneChoose, OnClick, OnBuy, BuyYes, GoShop));
COMPONENT(SceneSelect, engine::Component, FIELDS(sceneCreator, nowButton, info),
          METHODS(FreashInfo, Sake, OnBack, OnNext));
COMPONENT(MapViewInfo, engine::Component, FIELDS(name, view, lockImage));

void LeaveLockedMap() {
  if (!GameDataExtensions::TryGetCustom<SceneData>(Player()->nowScene)->isunlcok)
    Player()->nowScene = shell::ItemKeys::SceneData_scene1;
}

// Runs again after a purchase, so its steps must bear repeating. The buy button becomes the tile's
// sibling, and its active state says whether the map is still for sale, not whether it is chosen.
void SceneButton::LoadData(const std::string& key) {
  data = GameDataExtensions::TryGetCustom<SceneData>(key);
  view->sprite = IconNamed(data->viewImage);
  view->color = engine::kWhite;
  needCoin->text = engine::ToText(data->money.Get());
  sceneName->text = engine::ToUpper(data->sceneShowName);
  lockImage->object->SetActive(false);
  buyButton->SetActive(!data->isunlcok);
  buyButton->SetParent(object->Parent());
}

// A tile without data, or switched off, ignores the call. An unchosen tile moves its buy button
// far away instead of deactivating it, because the active state already stands for the sale.
void SceneButton::FreashSceneChoose() {
  constexpr engine::Vec3 kOutOfSight{0, -100000, 0};
  if (!data || !object->IsActive()) return;
  const bool chosen = Player()->nowScene == data->Key;
  outLine->object->SetActive(chosen);
  if (!chosen) return buyButton->SetPosition(kOutOfSight);

  Hub()->PostNotification(this, "FreashInfo");
  buyButton->SetPosition(engine::FindByName("BuyPosition1")->Position());
  engine::FindByType<MapViewInfo>()->Show(view->sprite, sceneName->text, !data->isunlcok);
  data->isunlcok ? shell::UITween::HideTween("LockMapButton") : shell::UITween::ShowTween("LockMapButton");
}

void SceneButton::OnClick() {
  Player()->nowScene = data->Key;
  Hub()->PostNotification(this, "FreashSceneChoose");
}

void SceneButton::OnBuy() {
  // The dialog is handed BuyYes as text, so a new name for that method has to be changed here and
  // in METHODS too.
  shell::InfoWindowsCtrl::AddInfo(object, "Do you wanna unlock this MAP?", "BuyYes", false);
}

void SceneButton::BuyYes() {
  if (!PayOrOfferShop(data->money, object, kTooFewCoinsForItem)) return;
  // Set before LoadData, which reads the flag to switch the buy button off. OnClick then refreshes
  // the tiles and the card as a tap would.
  data->isunlcok = true;
  LoadData(std::string(data->Key));
  shell::SoundSetting::PlaySound("Buy");
  OnClick();
}

void SceneButton::GoShop() { shell::ChangeScene::StartChange("Shop"); }

void SceneSelect::OnFirstFrame() {
  const auto keys = GameDataExtensions::GetKeysList<SceneData>();
  const auto& tiles = sceneCreator->MakeList(static_cast<int>(keys.size()));
  for (std::size_t i = 0; i < keys.size(); ++i) tiles[i]->Get<SceneButton>()->LoadData(keys[i]);
  // Observing has to start before the post below: the chosen tile answers it with FreashInfo, and
  // missing that would leave nowButton unset.
  Hub()->AddObserver(this, "FreashInfo");
  Hub()->PostNotification(this, "FreashSceneChoose");
}

// A map may have been bought just as the panel closed, when its buttons could not show it.
void SceneSelect::OnEnabled() {
  CallLater(0, [this] { Hub()->PostNotification(this, "FreashSceneChoose"); });
}

void SceneSelect::FreashInfo(const shell::Notification& note) {
  nowButton = note.sender->Get<SceneButton>();
  info->text = nowButton->data->info;
}

void SceneSelect::Sake() { nowButton->Get<UnlockAnimate>()->shake(); }

void SceneSelect::OnBack() { shell::ChangeScene::StartChange("Cover"); }

void SceneSelect::OnNext() { shell::Loading::LoadScene("Garage"); }

void MapViewInfo::Show(std::shared_ptr<engine::Sprite> image, const std::string& map, bool lockmap) {
  engine::LogInfo("ggg");
  name->text = map;
  view->sprite = std::move(image);
  view->color = lockmap ? kLockedTint : engine::kWhite;
  lockImage->SetEnabled(lockmap);
}

}  // namespace meta
