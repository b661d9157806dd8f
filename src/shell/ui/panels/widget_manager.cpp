/*
 * Keeps the scene's stack of panels and makes, reuses and destroys their instances. A push looks
 * up the panel's row in the database, covers or removes the present top, takes a pooled instance
 * or spawns one, and shows it in front of m_stack. A pop shows the panel beneath, then hides the
 * popped one and destroys it unless it is pooled. m_pooledWidgets holds the instances whether they
 * are on the stack or not, so being in it does not mean being shown.
 */
#include "shell/ui/panels/widget_manager.h"

#include "engine/content/assets.h"
#include "engine/core/core.h"

namespace Plumeo::Widget {

using engine::EnumName;
using engine::Ref;
using engine::Time;

RECORD(WidgetData, FIELDS(Id, perfabPath, PoolOnLoad, dialogWidget));
RECORD(WidgetDatabase, FIELDS(database));
ASSET(WidgetDatabase, engine::LoadRecord<WidgetDatabase>, ".panels.yaml");
RECORD(WidgetPushData,
       FIELDS(compositieId, id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween));
COMPONENT(WidgetManager, engine::Component, FIELDS(debugLog, m_parent),
          METHODS(Push, Pop, SetPopOver, PopAllWidgets, UnWindStack));

namespace {

// Skips references whose panel is gone. In m_stack the first match is the one nearest the top.
Ref<Widget> FirstWithId(const std::vector<Ref<Widget>>& panels, WidgetName id) {
  const auto found =
      std::ranges::find_if(panels, [&](const Ref<Widget>& panel) { return panel && panel->Id == id; });
  return found == panels.end() ? nullptr : *found;
}

}  // namespace

void WidgetDatabase::Remove(const WidgetData& row) {
  if (const auto found = std::ranges::find(database, row); found != database.end()) database.erase(found);
}

void WidgetDatabase::RemoveAt(int index) {
  if (index < 0 || index >= COUNT()) throw std::out_of_range("the panel database has no such row");
  database.erase(database.begin() + index);
}

// Sorts by name, not by number: TopBar (0), ShopPanle (1) and DailyPanel (3) end as DailyPanel,
// ShopPanle, TopBar.
void WidgetDatabase::SortAlphabeticallyAtoZ() {
  std::ranges::stable_sort(database, {}, [](const WidgetData& row) { return EnumName(row.Id); });
}

// Leaves out firstChild and isPlayShowTween, so requests that differ only there read the same.
std::string WidgetPushData::ToString() const {
  return fmt::format("{}, {}, {}, {}, {}", EnumName(compositieId), EnumName(id),
                     engine::ToText(isPlayHideTween), engine::ToText(lastActive),
                     engine::ToText(lastInteractive));
}

Ref<Widget> WidgetPushData::Push() const { return WidgetManager::Instance()->Push(*this); }

void WidgetManager::OnCreated() {
  wSingleton::OnCreated();
  if (!m_parent) m_parent = engine::FindByTag("Parent");
  if (!m_parent) engine::LogError("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>");
}

// An id with a row of its own is pushed directly, even if compositieId is set. Otherwise the
// tabbed panel is pushed and switched to the id; if it is on top already, only its tab changes.
Ref<Widget> WidgetManager::Push(const WidgetPushData& request) {
  if (request.compositieId == WidgetName::None || GetWidgetData(request.id)) return PushPanel(request);
  WidgetPushData tabbed = request;
  tabbed.id = request.compositieId;
  const Ref<Widget> panel = PushPanel(tabbed);
  panel.As<CompositieWidget>()->ChangeToWidget(request.id, request.isPlayHideTween, request.isPlayShowTween);
  return panel;
}

Ref<Widget> WidgetManager::PushPanel(const WidgetPushData& request) {
  if (debugLog) engine::LogInfo("start Push{} --> Time :{}", EnumName(request.id), Time().unscaled);
  DropDestroyed();
  // Neither Init nor Show runs again for a panel that is already on top.
  if (!m_stack.empty() && GetTopWidget()->Id == request.id) return GetTopWidget();
  const WidgetData* row = GetWidgetData(request.id);
  // Thrown before the top is covered, so a failed push leaves the present panels as they were.
  if (!row) throw std::logic_error("the panel database has no row for " + EnumName(request.id));
  if (!m_stack.empty()) CoverTop(request, *row);

  const Ref<Widget> panel = ReuseOrMake(*row);
  // A panel with its own canvas is not put under another parent; its canvas becomes a parent for
  // later panels instead. A reused panel is added again, which makes its canvas the latest.
  if (const auto ownCanvas = panel->Get<engine::CanvasScaler>()) {
    additionParent.push_back(ownCanvas);
  } else {
    panel->object->SetParent(TopAvailableParent(), engine::Keep::LocalPose);
  }
  panel->object->SetSiblingIndex(request.firstChild ? 0 : INT_MAX);
  panel->Init();
  panel->Show(request.isPlayShowTween);
  // Entered only after Show, so listeners of OnShow do not find the new entry on the stack yet.
  m_stack.insert(m_stack.begin(), panel);
  return panel;
}

// A top that is hidden here also leaves the stack, so later pops do not bring it back. A dialog
// replaces a dialog even when lastActive is true; over a plain panel with lastActive true, it
// leaves that panel shown and stacked.
void WidgetManager::CoverTop(const WidgetPushData& request, const WidgetData& row) {
  const Ref<Widget> top = GetTopWidget();
  if (!request.lastActive || (row.dialogWidget && top->IsDialogWidget)) {
    m_stack.erase(m_stack.begin());
    top->Hide(request.isPlayHideTween);
  }
  top->SetInteractive(request.lastInteractive);
}

Ref<Widget> WidgetManager::ReuseOrMake(const WidgetData& row) {
  // The list also holds panels that are not pooled, which may still be playing their hide before
  // they are destroyed. Those must not be reused, hence the second test.
  if (const Ref<Widget> made = GetPooledWidget(row.Id); made && made->IsPoolOnLoad) return made;
  const Ref<Widget> panel = engine::Spawn(row.perfabPath)->Get<Widget>();
  panel->IsPoolOnLoad = row.PoolOnLoad;
  panel->IsDialogWidget = row.dialogWidget;
  panel->Id = row.Id;
  return m_pooledWidgets.emplace_back(panel);
}

Ref<Widget> WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive,
                                       bool firstChild) {
  return Push({WidgetName::None, id, false, lastActive, lastInteractive, firstChild, false});
}

// The last request ends on top. An empty list gives an empty reference.
Ref<Widget> WidgetManager::PushWidgets(const std::vector<WidgetPushData>& requests) {
  Ref<Widget> last;
  for (const WidgetPushData& request : requests) last = Push(request);
  return last;
}

// The same settings serve every id. The default lastActive keeps each panel on the stack; with
// false, each push would remove the one before it.
Ref<Widget> WidgetManager::PushWidgets(const std::vector<WidgetName>& ids, WidgetPushData how) {
  how.isPlayHideTween = false;
  std::vector<WidgetPushData> requests;
  for (const WidgetName id : ids) requests.emplace_back(how).id = id;
  return PushWidgets(requests);
}

void WidgetManager::Pop(bool isPlayShowTween) {
  if (debugLog) engine::LogInfo("Pop {} -> Time {}", engine::ToText(isPlayShowTween), Time().unscaled);
  DropDestroyed();
  if (m_stack.empty())
    return engine::LogInfo("<color=red>There is no more Widget in stack:</color> -> {}", Time().unscaled);
  // Must come before TakeOff, while the panel beneath is still at index 1. isPlayShowTween
  // concerns only that panel; the popped one is always hidden with animation.
  ShowSecond(isPlayShowTween);
  TakeOff(GetTopWidget(), true);
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
  if (debugLog)
    engine::LogError("Pop {} -> {} -> Time {}", EnumName(id), engine::ToText(isPlayShowTween),
                     Time().unscaled);
  if (const Ref<Widget> panel = FindToPop(id)) {
    ShowSecond(isPlayShowTween);
    TakeOff(panel, true);
  }
}

void WidgetManager::SetPopOver(WidgetName id) {
  if (const Ref<Widget> panel = FindToPop(id)) TakeOff(panel, false);
}

// Looks for panels on the stack only, so the id of a tab inside a tabbed panel is not found. Both
// failures are logged and give an empty reference.
Ref<Widget> WidgetManager::FindToPop(WidgetName id) {
  DropDestroyed();
  if (m_stack.empty()) {
    engine::LogInfo("<color=red>There is no more item in stack:</color>");
  } else if (!CheckWidget(id)) {
    engine::LogInfo("<color=red>There is no Active Widget by this Id:</color> {}", EnumName(id));
  }
  return GetWidget(id);
}

// Runs even if the second panel was never hidden, because Show also restores the interactivity
// that CoverTop may have taken. Only a dialog plays its show tween.
void WidgetManager::ShowSecond(bool isPlayShowTween) {
  if (const Ref<Widget> second = GetWidget(1)) second->Show(isPlayShowTween && second->IsDialogWidget);
}

void WidgetManager::TakeOff(Ref<Widget> panel, bool animated) {
  // The panel must be on the stack, since erasing at the end iterator is undefined. The callers
  // have just fetched it from there.
  m_stack.erase(std::ranges::find(m_stack, panel));
  panel->Hide(animated);
  if (panel->IsPoolOnLoad) return;
  const auto discard = WhileAlive([this, panel] {
    std::erase(m_pooledWidgets, panel);
    panel->DestroyWidget();
  });
  // Destruction waits for the panel's own hide tween. Without one it happens at once, even in an
  // animated pop, and does not wait for the tweens in uiTweenList.
  if (animated && panel->UITweens()) {
    panel->UITweens()->OverCallBack = discard;
  } else {
    discard();
  }
}

// Each pop briefly shows the next panel before that is popped in turn, so OnShow and OnHide are
// raised along the way. Hide tweens may still be running on return.
void WidgetManager::PopAllWidgets() {
  while (!m_stack.empty()) Pop(false);
}

// Unlike PopAllWidgets, this hides nothing and raises no OnHide, and pooled panels go too.
// Destroyed ones are dropped first because the loop calls each entry, and both lists are empty
// before the first destruction.
void WidgetManager::UnWindStack() {
  DropDestroyed();
  m_stack.clear();
  for (const Ref<Widget>& panel : std::exchange(m_pooledWidgets, {})) panel->DestroyWidget();
}

void WidgetManager::DropDestroyed() {
  std::erase(m_stack, nullptr);
  std::erase(m_pooledWidgets, nullptr);
}

void WidgetManager::UpdateWidget(WidgetName id) {
  if (const Ref<Widget> panel = GetWidget(id)) panel->UpdateWidget();
}

Ref<Widget> WidgetManager::GetWidget(WidgetName id) const { return FirstWithId(m_stack, id); }
Ref<Widget> WidgetManager::GetWidget(int index) const {
  return index >= 0 && index < nowStackSize() ? m_stack[index] : nullptr;
}
Ref<Widget> WidgetManager::GetPooledWidget(WidgetName id) const { return FirstWithId(m_pooledWidgets, id); }

bool WidgetManager::CheckTopWidget(WidgetName id) const {
  const Ref<Widget> top = GetTopWidget();
  const Ref<CompositieWidget> tabbed = top.As<CompositieWidget>();
  return top && (top->Id == id || (tabbed && tabbed->currentElement.id == id));
}

std::shared_ptr<WidgetDatabase> WidgetManager::Database() {
  return engine::TryLoad<WidgetDatabase>("WidgetDatabase");
}

// A missing database is logged, a missing row is not; both give null. The pointer leads into the
// table itself, so adding, removing or sorting rows makes it unreliable and it should not be kept.
const WidgetData* WidgetManager::GetWidgetData(WidgetName id) const {
  if (!Database()) {
    engine::LogError("Didn't Find Target Widget prefab :{}", EnumName(id));
    return nullptr;
  }
  const std::vector<WidgetData>& rows = Database()->GetDatabase();
  const auto row = std::ranges::find(rows, id, &WidgetData::Id);
  return row == rows.end() ? nullptr : &*row;
}

// Loads the template without making a panel from it.
void WidgetManager::ResourceLoad(WidgetName id) const {
  if (const WidgetData* row = GetWidgetData(id)) engine::LoadTemplate(row->perfabPath);
}

Ref<engine::Object> WidgetManager::TopAvailableParent() {
  // Canvases of destroyed panels must go first, because the search below reads the object of each.
  // If ShopPanle and then SettingPanel brought a canvas and the latter is inactive, the canvas of
  // ShopPanle is given.
  std::erase(additionParent, nullptr);
  const auto latest =
      std::find_if(additionParent.rbegin(), additionParent.rend(),
                   [](const Ref<engine::CanvasScaler>& canvas) { return canvas->object->IsActive(); });
  return latest == additionParent.rend() ? m_parent : (*latest)->object;
}

}  // namespace Plumeo::Widget
