#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "shell/ui/panels/widget.h"
#include "shell/util/singletons.h"

namespace Plumeo::Widget {

/// One row of the panel database.
struct WidgetData {
  WidgetName Id = WidgetName::TopBar;
  std::string perfabPath;   ///< the panel's template
  bool PoolOnLoad = false;  ///< a pop keeps the instance for the next push
  bool dialogWidget = false;

  bool operator==(const WidgetData&) const = default;
};

/// The table of panels, in the content as "WidgetDatabase".
struct WidgetDatabase : engine::Asset {
  std::vector<WidgetData> database;

  // For tools that edit the table.
  void Add(const WidgetData& row) { database.push_back(row); }
  /// The first row that equals it, if any.
  void Remove(const WidgetData& row);
  void RemoveAt(int index);
  int COUNT() const { return static_cast<int>(database.size()); }
  WidgetData& GameUI(int index) { return database.at(index); }
  std::vector<WidgetData>& GetDatabase() { return database; }
  /// By the names of the ids.
  void SortAlphabeticallyAtoZ();
};

/// One request to push a panel.
struct WidgetPushData {
  WidgetName compositieId = WidgetName::None;  ///< the tabbed panel that shows `id`, if that has no row
  WidgetName id = WidgetName::TopBar;
  bool isPlayHideTween = true;
  bool lastActive = false;       ///< the present top stays shown under the new panel
  bool lastInteractive = false;  ///< and stays interactive
  bool firstChild = false;       ///< the new panel is drawn beneath its siblings
  bool isPlayShowTween = true;

  /// On the scene's stack.
  engine::Ref<Widget> Push() const;
  std::string ToString() const;
};

/// The scene's stack of panels: `WidgetManager::Instance()->Push({.id = WidgetName::ShopPanle})`.
class WidgetManager : public shell::wSingleton<WidgetManager> {
 public:
  bool debugLog = false;
  engine::Ref<engine::Object> m_parent;  ///< receives the panels; by default the object tagged "Parent"

  /// Gives the pushed panel, or the top one, unchanged, when that has the id already.
  engine::Ref<Widget> Push(const WidgetPushData& request);
  /// A push without any animation.
  engine::Ref<Widget> SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild);
  /// Gives the last panel pushed.
  engine::Ref<Widget> PushWidgets(const std::vector<WidgetPushData>& requests);
  engine::Ref<Widget> PushWidgets(const std::vector<WidgetName>& ids,
                                  WidgetPushData how = {.lastActive = true});

  void Pop(bool isPlayShowTween);
  void Pop(WidgetName id, bool isPlayShowTween);
  /// Takes a panel off at once, and leaves the one beneath as it is.
  void SetPopOver(WidgetName id);
  void PopAllWidgets();
  /// Destroys every panel that was made.
  void UnWindStack();

  void UpdateWidget(WidgetName id);
  engine::Ref<Widget> GetWidget(WidgetName id) const;
  /// 0 is the top. Empty outside the stack.
  engine::Ref<Widget> GetWidget(int index) const;
  engine::Ref<Widget> GetTopWidget() const { return GetWidget(0); }
  /// Also true for the present tab of a tabbed panel on top.
  bool CheckTopWidget(WidgetName id) const;
  bool CheckWidget(WidgetName id) const { return bool(GetWidget(id)); }
  int nowStackSize() const { return static_cast<int>(m_stack.size()); }

  /// Null for an id without a row.
  const WidgetData* GetWidgetData(WidgetName id) const;
  engine::Ref<Widget> GetPooledWidget(WidgetName id) const;
  void ResourceLoad(WidgetName id) const;
  /// The canvas of the latest panel that has one of its own and is active, or else `m_parent`.
  engine::Ref<engine::Object> TopAvailableParent();
  static std::shared_ptr<WidgetDatabase> Database();

 private:
  void OnCreated() override;
  engine::Ref<Widget> PushPanel(const WidgetPushData& request);
  void CoverTop(const WidgetPushData& request, const WidgetData& row);
  engine::Ref<Widget> ReuseOrMake(const WidgetData& row);
  engine::Ref<Widget> FindToPop(WidgetName id);
  void ShowSecond(bool isPlayShowTween);
  void TakeOff(engine::Ref<Widget> panel, bool animated);
  void DropDestroyed();

  std::vector<engine::Ref<engine::CanvasScaler>> additionParent;
  std::vector<engine::Ref<Widget>> m_stack;          ///< the top comes first
  std::vector<engine::Ref<Widget>> m_pooledWidgets;  ///< every panel made, pooled or not
};

}  // namespace Plumeo::Widget
