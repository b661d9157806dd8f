#pragma once

#include "shell/ui/panels/widget_manager.h"

// How the menus' buttons work the scene's stack of panels.
namespace meta {

using Plumeo::Widget::Widget;
using Plumeo::Widget::WidgetManager;
using Plumeo::Widget::WidgetName;

/// False when the stack is empty.
bool PopTopPanel();

/// Pops the top panel, and then pushes this one unless it was on the stack. Answers whether it pushed.
bool TogglePanel(WidgetName id);

/// Pops the top panel, or goes to the title when there is none.
void PopPanelOrLeave();

/// A panel whose object ends with its component.
class MenuPanel : public Widget {
 private:
  void OnDestroyed() override { DestroyWidget(); }
};

}  // namespace meta
