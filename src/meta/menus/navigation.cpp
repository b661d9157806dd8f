/*
 * Takes the player one step back in the menus, and shows or hides the tweened map and level
 * choice. The back button reaches that choice through the shared instance(), set on the choice's
 * first frame, and reads isShow to learn whether there is something to hide.
 */
#include "meta/menus/navigation.h"

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "shell/messages/notification_center.h"
#include "shell/scenes/change_scene.h"

namespace meta {

COMPONENT(LevelAndScenePanelControl, engine::Component, FIELDS(isShow), METHODS(Show, Hide, SetHide));
COMPONENT(LevelPanel, MenuPanel, METHODS(OnClose));
COMPONENT(LevelBtn, engine::Component, METHODS(LevelClick));
COMPONENT(MainBackButton, engine::Component, FIELDS(backButton, backSceneName), METHODS(OnBackClick));

void LevelAndScenePanelControl::OnFirstFrame() {
  instance() = this;
  isShow = false;
}

void LevelAndScenePanelControl::Show() {
  isShow = true;
  Plumeo::Widget::UITween::ShowTween("levelsesee", true);
}

void LevelAndScenePanelControl::Hide() {
  isShow = false;
  Plumeo::Widget::UITween::HideTween("levelsesee", true);
}

void MainBackButton::OnReset() { backButton = Get<engine::Button>(); }

void MainBackButton::OnFirstFrame() {
  backButton->onClick.Listen(this, [this] { OnBackClick(); });
}

void MainBackButton::OnBackClick() {
  StepBack();
  shell::Hub()->PostNotification(this, "SetAllUnchoosed");
}

// Goes innermost first: a panel stacked over the open map choice is popped while the choice stays,
// and the scene is left when neither is there.
void MainBackButton::StepBack() {
  if (PopTopPanel()) return;
  if (const auto maps = LevelAndScenePanelControl::instance(); maps && maps->isShow) return maps->Hide();
  engine::LogInfo("Back To Cover!!");
  shell::ChangeScene::StartChange(backSceneName);
}

}  // namespace meta
