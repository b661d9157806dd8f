#pragma once

#include "meta/menus/panel_stack.h"

namespace engine {
class Image;
}

namespace meta {

/// Opens and closes the settings panel, and puts the special offer away while it is open.
class SettingBtn : public engine::Component {
 public:
  void settingClick();
};

/// The stacked settings panel.
class SettingPanel : public MenuPanel {
 public:
  bool isOpen = false;
};

/// A settings panel with an image that turns blue on request.
class SettingPanelW : public MenuPanel {
 public:
  engine::Ref<engine::Image> colorImage;

  void SetColor() { CallLater("DoChange", 2); }
  void DoChange();
};

}  // namespace meta
