#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/element.h"
#include "shell/ui/state_buttons.h"
#include "shell/ui/tweens/widget_tween.h"

namespace Plumeo::Widget {

enum class WidgetName {
  TopBar = 0,
  ShopPanle = 1,
  SettingPanel = 2,
  DailyPanel = 3,
  LevelPanel = 4,
  None = 9
};

using WidgetEvent = engine::Event<>;

/// The base of the panels that the stack pushes and pops. Its object carries a CanvasGroup.
class Widget : public engine::Component {
 public:
  WidgetName Id = WidgetName::TopBar;
  bool IsActive = false;  ///< from Show to Hide
  bool IsPoolOnLoad = false;
  bool IsDialogWidget = false;
  std::vector<engine::Ref<UITween>> uiTweenList;  ///< what animates along with the panel's own tween
  WidgetEvent OnShow, OnHide;

  /// Before the show of every push.
  virtual void Init() {}
  virtual void Show(bool IsPlayTween);
  /// With animation, a panel without a tween of its own stays active.
  virtual void Hide(bool IsPlayTween);
  virtual void UpdateWidget() {}
  virtual void DestroyWidget() { object->Destroy(); }
  void SetShow() { Show(false); }
  void SetHide() { Hide(false); }

  /// The tween on the panel's own object, if any.
  engine::Ref<UITween> UITweens() const { return Get<UITween>(); }
  engine::Ref<engine::CanvasGroup> CanvasGroup() const;
  void SetInteractive(bool interactive) const;

 private:
  void CancelHide();
};

/// A panel of tabs, of which one shows its child panel at a time.
class CompositieWidget : public Widget {
 public:
  struct TabWidgetElement {
    WidgetName id = WidgetName::None;
    engine::Ref<shell::ThreeStateButton> tabButton;
    engine::Ref<Widget> tabWidget;
  };

  bool hasInited = false;
  TabWidgetElement currentElement;
  std::vector<TabWidgetElement> tabWidgets;
  std::vector<engine::Ref<Widget>> autoUpdateWidgets;

  void ChangeToWidget(WidgetName id, bool isPlayHideTween = true, bool isPlayShowTween = true);
  void ChangeToWidget(const TabWidgetElement& previous, const TabWidgetElement& next, bool isPlayHideTween,
                      bool isPlayShowTween);
  /// To the first tab whose button is active.
  void ChangeToTopAavaiableWidget();
  /// Shows or hides the button of one of the tab panels.
  void ToggleTabWidget(const engine::Ref<Widget>& tab, bool flag);
  /// Null when no tab has the id.
  const TabWidgetElement* GetTabWidget(WidgetName id) const;
  void CheckInitTabWidgets();
  void SortTabWidgets();
  void UpdateWidget() override;

 protected:
  void OnFrame() override { UpdateWidget(); }
};

}  // namespace Plumeo::Widget
