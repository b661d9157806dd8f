/*
 * Connects scene objects to the panel stack: a button that pushes or pops one panel, items that
 * change their look while certain panels are up, and a button that clears the stack and restores
 * it later. They hold no stack of their own but ask WidgetManager::Instance(). The first two poll
 * it each frame, so they also follow pushes and pops made elsewhere.
 */
#include "shell/ui/panels/widget_buttons.h"

#include "engine/core/core.h"

namespace Plumeo::Widget {

COMPONENT(WidgetButton, engine::Component,
          FIELDS(togglePushAndPopClick, actionDelayTime, button, widgetStateItem, widgetData),
          METHODS(OnButtonClickWithDelay, OnButtonClick, OnPushClick, OnPopClick));
COMPONENT(WidgetConflictDetect, engine::Component,
          FIELDS(stateFlag, preStateFlag, setActiveItems, setInverseActiveItems, scaleItems,
                 availableStateScale, unAvailableStateScale, positionItems, availableStatePosition,
                 unAvailableStatePosition, requireTopWidget, conflictWidgets),
          METHODS(CheckState, SetState));
COMPONENT(WidgetPopAndCacheButton, engine::Component, FIELDS(button),
          METHODS(OnButtonClick, CacheWidgets, PushCacheWidgets));

namespace {

struct StackCache {
  std::vector<WidgetPushData> cacheWidgets;  ///< the bottom panel comes first
};

// The one list that all cache buttons share, so one button can restore what another took off.
std::vector<WidgetPushData>& Cached() { return engine::RunState<StackCache>().cacheWidgets; }

}  // namespace

void WidgetButton::OnFirstFrame() {
  if (button) button->onClick.Listen(this, [this] { OnButtonClickWithDelay(); });
}

void WidgetButton::OnFrame() {
  if (widgetStateItem) widgetStateItem->SetChoosed(CheckTopWidget(widgetData.id));
}

// Whether to push or pop is decided after the delay, by the stack as it is then.
void WidgetButton::OnButtonClickWithDelay() {
  tween::After(this, actionDelayTime, [this] { OnButtonClick(); });
}

// The id of a tab counts as on top while its tabbed panel is, so a button for that tab then pops
// the whole tabbed panel.
void WidgetButton::OnButtonClick() {
  const bool pops = togglePushAndPopClick && CheckTopWidget(widgetData.id);
  pops ? OnPopClick() : OnPushClick();
}

void WidgetButton::OnPopClick() {
  if (WidgetManager::Instance()->nowStackSize() > 0) WidgetManager::Instance()->Pop(true);
}

// Items are touched only when the state changes. SetState() records the new state in preStateFlag,
// whereas the call with a bool does not.
void WidgetConflictDetect::CheckState() {
  stateFlag = CheckAvailable();
  if (stateFlag != preStateFlag) SetState();
}

void WidgetConflictDetect::SetState(bool available) {
  for (const auto& item : setActiveItems) shell::SetActiveIfSet(item, available);
  for (const auto& item : setInverseActiveItems) shell::SetActiveIfSet(item, !available);
  for (const auto& item : scaleItems)
    item->SetLocalScale(available ? availableStateScale : unAvailableStateScale);
  for (const auto& item : positionItems)
    item->SetOffset(available ? availableStatePosition : unAvailableStatePosition);
}

bool WidgetConflictDetect::CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTop) {
  return std::ranges::any_of(ids, [&](WidgetName id) { return CheckIsTargetWidgetState(id, requireTop); });
}

// The top is asked even when any depth will do, because only that test also matches the present
// tab of a tabbed panel. A tab further down is not found. An empty id list conflicts with nothing.
bool WidgetConflictDetect::CheckIsTargetWidgetState(WidgetName id, bool requireTop) {
  return WidgetManager::Instance()->CheckTopWidget(id) ||
         (!requireTop && WidgetManager::Instance()->CheckWidget(id));
}

void WidgetPopAndCacheButton::OnButtonClick() { Cached().empty() ? CacheWidgets() : PushCacheWidgets(); }

void WidgetPopAndCacheButton::CacheWidgets() {
  if (!Cached().empty())
    engine::LogError("Already Cache widgets before, Please push it before cache widgets again");
  const engine::Ref<WidgetManager> stack = WidgetManager::Instance();
  while (const engine::Ref<Widget> top = stack->GetTopWidget()) {
    // Read before the pop, since popping shows the panel beneath and thereby makes it interactive.
    const engine::Ref<Widget> beneath = stack->GetWidget(1);
    // Goes in front because the stack is taken off from the top: with LevelPanel over ShopPanle,
    // the list ends as ShopPanle, LevelPanel, the order in which they must be pushed back.
    Cached().insert(Cached().begin(), {.id = top->Id,
                                       .isPlayHideTween = false,
                                       .lastActive = true,
                                       .lastInteractive = beneath && beneath->CanvasGroup()->interactable,
                                       .firstChild = top->object->SiblingIndex() == 0});
    stack->Pop(false);
  }
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
  // Worked out first, because the push below empties the cache and fills the stack.
  const bool due = !Cached().empty() && WidgetManager::Instance()->nowStackSize() == 0;
  if (pushCache) PushCacheWidgets();
  return due;
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
  // The cache is emptied before the first push, so the next click caches again. An empty cache
  // pushes nothing.
  WidgetManager::Instance()->PushWidgets(std::exchange(Cached(), {}));
}

int WidgetPopAndCacheButton::cacheWidgetCount() { return static_cast<int>(Cached().size()); }

}  // namespace Plumeo::Widget
