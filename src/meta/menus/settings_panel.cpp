/*
 * Opens and closes the settings panel through TogglePanel, and hides or shows the special offer to
 * match its answer; a second panel recolours its image by a delayed call.
 */
#include "meta/menus/settings_panel.h"

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "shell/ui/tweens/ui_tween.h"

namespace meta {

COMPONENT(SettingBtn, engine::Component, METHODS(settingClick));
COMPONENT(SettingPanel, MenuPanel, FIELDS(isOpen));
COMPONENT(SettingPanelW, MenuPanel, FIELDS(colorImage), METHODS(SetColor, DoChange));

void SettingBtn::settingClick() {
  const bool opened = TogglePanel(WidgetName::SettingPanel);
  opened ? shell::UITween::HideTween("specialofferbtn") : shell::UITween::ShowTween("specialofferbtn");
}

// SetColor asks for this by name, so a rename must reach that string and METHODS.
void SettingPanelW::DoChange() { colorImage->color = {0, 0, 1, 1}; }

}  // namespace meta
