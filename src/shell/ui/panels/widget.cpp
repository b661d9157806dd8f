/*
 * Runs how a panel comes into view and leaves it, and how a tabbed panel swaps its children. Show
 * and Hide raise their event first, then drive the panel's own tween and those in uiTweenList, and
 * keep IsActive in step. The tabbed panel goes through the same Show and Hide for its tabs and
 * remembers the present one in currentElement, which starts without a panel.
 */
#include "shell/ui/panels/widget.h"

#include <climits>

#include "engine/core/core.h"

namespace Plumeo::Widget {

using engine::Ref;

ENUM(WidgetName, TopBar, ShopPanle, SettingPanel, DailyPanel, LevelPanel, None);
COMPONENT(Widget, engine::Component,
          FIELDS(Id, IsActive, IsPoolOnLoad, IsDialogWidget, uiTweenList, OnShow, OnHide),
          METHODS(Init, Show, Hide, UpdateWidget, DestroyWidget, SetShow, SetHide));
RECORD(CompositieWidget::TabWidgetElement, FIELDS(id, tabButton, tabWidget));
COMPONENT(CompositieWidget, Widget, FIELDS(hasInited, currentElement, tabWidgets, autoUpdateWidgets),
          METHODS(ChangeToTopAavaiableWidget, CheckInitTabWidgets, SortTabWidgets));

// OnShow is raised while the object may still be inactive and IsActive false, so listeners must
// not count on either. A running hide is ended before the activation, and a switched-off
// CanvasGroup is made interactive again here.
void Widget::Show(bool IsPlayTween) {
  OnShow.Raise();
  CancelHide();
  object->SetActive(true);
  if (const Ref<UITween> own = UITweens()) IsPlayTween ? own->Show() : own->SetTarget();
  UITween::ToggleToState(uiTweenList, true, true, !IsPlayTween);
  IsActive = true;
  SetInteractive(true);
}

// A hide that ran on would end by deactivating the panel, which is on show again.
void Widget::CancelHide() {
  // TakeOff in the manager leaves the destruction of a popped panel in this callback, so it is
  // emptied before the loop below finishes the tween.
  const Ref<UITween> own = UITweens();
  if (own) own->OverCallBack = nullptr;
  // A copy, so that adding the own tween leaves uiTweenList alone. That tween may be null, hence
  // the test in the loop.
  std::vector<Ref<UITween>> all = uiTweenList;
  all.push_back(own);
  for (const Ref<UITween>& tween : all) {
    if (tween && tween->isHide && tween->isTweening) tween->SetTarget();
  }
}

void Widget::Hide(bool IsPlayTween) {
  OnHide.Raise();
  if (const Ref<UITween> own = UITweens()) {
    IsPlayTween ? own->PerformOnHideTweens(WhileAlive([this] { object->SetActive(false); })) : own->SetHide();
  }
  UITween::ToggleToState(uiTweenList, false, true, !IsPlayTween);
  // IsActive turns false at once in both cases, but with animation the object stays active until
  // the hide tween has ended.
  if (!IsPlayTween) object->SetActive(false);
  IsActive = false;
}

Ref<engine::CanvasGroup> Widget::CanvasGroup() const {
  const auto group = Get<engine::CanvasGroup>();
  if (!group) engine::LogInfo("<color=red>Attach CanvasGroup with Widget GameObject:</color>");
  return group;
}

void Widget::SetInteractive(bool interactive) const {
  if (const auto group = CanvasGroup()) group->interactable = interactive;
}

// Must run before tabs are looked up by panel, because it copies each tab's id to its panel and
// ToggleTabWidget searches by that Id. Later calls return at once, so the present tab is not
// hidden again.
void CompositieWidget::CheckInitTabWidgets() {
  if (std::exchange(hasInited, true)) return;
  for (const TabWidgetElement& tab : tabWidgets) {
    tab.tabWidget->Id = tab.id;
    tab.tabWidget->SetHide();
    tab.tabButton->SetChoosed(false);
  }
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
  CheckInitTabWidgets();
  if (currentElement.tabWidget && currentElement.id == id) return;
  if (const TabWidgetElement* next = GetTabWidget(id)) {
    ChangeToWidget(currentElement, *next, isPlayHideTween, isPlayShowTween);
  } else {
    engine::LogError("{} -> Didn't contain target widget :{} -> {}", object->name, engine::EnumName(id),
                     engine::Time().game);
  }
}

// The overload above passes currentElement itself as previous, so it may be overwritten only at
// the end; sooner, the hide would hit the new tab. On the first change previous has no panel and
// nothing is hidden.
void CompositieWidget::ChangeToWidget(const TabWidgetElement& previous, const TabWidgetElement& next,
                                      bool isPlayHideTween, bool isPlayShowTween) {
  if (previous.tabWidget) {
    previous.tabWidget->Hide(isPlayHideTween);
    previous.tabButton->SetChoosed(false);
  }
  next.tabButton->SetChoosed(true);
  next.tabWidget->object->SetSiblingIndex(INT_MAX);
  next.tabWidget->Show(isPlayShowTween);
  currentElement = next;
}

// The order of tabWidgets decides, which SortTabWidgets aligns with the order of the buttons. If
// no button is active, the present tab stays.
void CompositieWidget::ChangeToTopAavaiableWidget() {
  const auto first = std::ranges::find_if(
      tabWidgets, [](const auto& tab) { return tab.tabButton->object->IsActiveItself(); });
  if (first != tabWidgets.end()) ChangeToWidget(first->id);
}

void CompositieWidget::ToggleTabWidget(const Ref<Widget>& tab, bool flag) {
  CheckInitTabWidgets();
  if (const TabWidgetElement* found = GetTabWidget(tab->Id)) found->tabButton->object->SetActive(flag);
  // The button is already inactive here, so the search cannot pick the same tab again.
  if (!flag && currentElement.tabWidget == tab) ChangeToTopAavaiableWidget();
}

const CompositieWidget::TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) const {
  const auto found = std::ranges::find(tabWidgets, id, &TabWidgetElement::id);
  return found == tabWidgets.end() ? nullptr : &*found;
}

void CompositieWidget::SortTabWidgets() {
  std::ranges::stable_sort(tabWidgets, {},
                           [](const auto& tab) { return tab.tabButton->object->SiblingIndex(); });
}

void CompositieWidget::UpdateWidget() {
  for (const Ref<Widget>& child : autoUpdateWidgets) {
    if (child) child->UpdateWidget();
  }
}

}  // namespace Plumeo::Widget
