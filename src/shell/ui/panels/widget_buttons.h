#pragma once

#include "shell/ui/panels/widget_manager.h"

namespace Plumeo::Widget {

/// Pushes a panel when its button is clicked, or pops it when it is on top already.
class WidgetButton : public engine::Component {
 public:
  bool togglePushAndPopClick = true;
  float actionDelayTime = 0;  ///< unscaled seconds
  engine::Ref<engine::Button> button;
  engine::Ref<shell::ThreeStateButton> widgetStateItem;  ///< chosen while the panel is on top
  WidgetPushData widgetData{.id = WidgetName::DailyPanel};

  void OnButtonClickWithDelay();
  void OnButtonClick();
  void OnPushClick() { widgetData.Push(); }
  void OnPopClick();
  static bool CheckTopWidget(WidgetName id) { return WidgetManager::Instance()->CheckTopWidget(id); }

 private:
  void OnReset() override { button = Get<engine::Button>(); }
  void OnFirstFrame() override;
  void OnFrame() override;
};

/// Gives some items one look while certain panels are up, and another while they are not.
class WidgetConflictDetect : public engine::Component {
 public:
  bool stateFlag = false;    ///< available: no listed panel is in the way
  bool preStateFlag = true;  ///< the state applied last
  std::vector<engine::Ref<engine::Object>> setActiveItems, setInverseActiveItems;
  std::vector<engine::Ref<engine::Object>> scaleItems;
  engine::Vec3 availableStateScale{1}, unAvailableStateScale{1};
  std::vector<engine::Ref<engine::Object>> positionItems;
  engine::Vec3 availableStatePosition{0}, unAvailableStatePosition{0};
  bool requireTopWidget = true;  ///< otherwise a panel conflicts anywhere in the stack
  std::vector<WidgetName> conflictWidgets;

  void CheckState();
  void SetState() { SetState(preStateFlag = stateFlag); }
  void SetState(bool available);
  bool CheckAvailable() const { return !CheckWidgetContainInList(conflictWidgets, requireTopWidget); }
  static bool CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTop);
  static bool CheckIsTargetWidgetState(WidgetName id, bool requireTop);

 private:
  void OnFirstFrame() override { SetState(CheckAvailable()); }
  void OnFrame() override { CheckState(); }
};

/// Takes the whole stack off with one click and puts it back with the next, also in another scene.
class WidgetPopAndCacheButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;

  static void OnButtonClick();
  static void CacheWidgets();
  /// Whether there was a cache to put back on an empty stack.
  static bool CheckPushCacheWidgets(bool pushCache);
  static void PushCacheWidgets();
  static int cacheWidgetCount();

 private:
  void OnReset() override { button = Get<engine::Button>(); }
  void OnFirstFrame() override { button->onClick.Listen(this, OnButtonClick); }
};

}  // namespace Plumeo::Widget
