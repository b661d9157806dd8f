/*
 * Works the scene's one WidgetManager stack for the menu buttons, so that a pop on an empty stack
 * answers false instead of being tried.
 */
#include "meta/menus/panel_stack.h"

#include "engine/core/core.h"
#include "shell/scenes/change_scene.h"

namespace meta {

COMPONENT(MenuPanel, Widget);

bool PopTopPanel() {
  if (WidgetManager::Instance()->nowStackSize() == 0) return false;
  WidgetManager::Instance()->Pop(true);
  return true;
}

bool TogglePanel(WidgetName id) {
  // Read before the pop, which may take this very panel off the stack.
  const bool wasOpen = WidgetManager::Instance()->CheckWidget(id);
  PopTopPanel();
  if (!wasOpen) WidgetManager::Instance()->Push({.id = id, .lastActive = true});
  return !wasOpen;
}

void PopPanelOrLeave() {
  if (!PopTopPanel()) shell::ChangeScene::StartChange("Cover");
}

}  // namespace meta
