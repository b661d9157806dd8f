#pragma once

#include "meta/menus/panel_stack.h"

namespace engine {
class Button;
}

namespace meta {

/// Shows and hides the panel in which the map and the level are chosen.
class LevelAndScenePanelControl : public engine::Component {
 public:
  bool isShow = false;

  /// Empty in a scene without one.
  static engine::Ref<LevelAndScenePanelControl>& instance() {
    return engine::Remembered<LevelAndScenePanelControl>();
  }

  void Show();
  void Hide();
  void SetHide() { isShow = false; }

 private:
  void OnFirstFrame() override;
};

/// The stacked panel that holds the level grid.
class LevelPanel : public MenuPanel {
 public:
  void OnClose() { PopPanelOrLeave(); }
};

/// Opens and closes the level panel.
class LevelBtn : public engine::Component {
 public:
  void LevelClick() { TogglePanel(WidgetName::LevelPanel); }
};

/// Goes one step back: out of the top panel, out of the choice of a map, or out of the scene.
class MainBackButton : public engine::Component {
 public:
  engine::Ref<engine::Button> backButton;
  std::string backSceneName = "Cover";

  void OnBackClick();

 private:
  void OnReset() override;
  void OnFirstFrame() override;
  void StepBack();
};

}  // namespace meta
