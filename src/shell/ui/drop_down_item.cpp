/*
 * Runs a drop-down list: a header that shows the chosen value, and entries that unfold from it in
 * one of four directions. Init makes the entries, lays them out, sets the value and folds the
 * list. A click goes through OnElementToggle to SetValue, which checks the text against itemList,
 * raises ValueChangeEvent and refreshes the header. ToggleFold animates the list and the arrow,
 * and SetSortOrder moves the menu to the canvas while it is open.
 */
#include "shell/ui/drop_down_item.h"

#include <climits>

#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tweens.h"

namespace shell {

using engine::Rect;
using engine::Ref;
using engine::UiAxis;
using engine::Vec2;
using engine::Vec3;

COMPONENT(DropDownItemElement, engine::Component, FIELDS(checkImage, elementText, toggleEvent),
          METHODS(Toggle));
ENUM(DropDownItem::DropDownDirction, Up, Down, Left, Right);
COMPONENT(DropDownItem, engine::Component,
          FIELDS(alignElementWithContent, AutoInit, autoInitDelayTime, foldFlag, foldScale, unfoldScale,
                 direction, foldArrowRotation, unfoldArrowRotation, foldArrowFlag, selectValue, itemPrefab,
                 itemButtonRoot, menuBgMask, _menuRoot, itemList, itemButtons, ValueChangeEvent),
          METHODS(Init, SetValue, ToggleFold, OnElementToggle, UpdateSizeInfo));

namespace {

void ForEachDropDown(const DropDownItem::DropDowns& items, const char* complaint,
                     const std::function<void(DropDownItem&)>& action) {
  // An empty reference is logged with its index, and the others still get the action.
  for (size_t i = 0; i < items.size(); ++i) {
    items[i] ? action(*items[i]) : engine::LogError("{}{} -> {}", complaint, i, engine::Time().unscaled);
  }
}

}  // namespace

void DropDownItemElement::Toggle(bool on) {
  // Raises the event on a change only: a second Toggle(true) does nothing.
  if (std::exchange(_isOn, on) != on) ToggleEvent();
}

// For setting marks from code, where listeners must not take it for a toggle.
void DropDownItemElement::SetToggleWithoutEvent(bool on) {
  _isOn = on;
  UpdateState();
}

void DropDownItemElement::ToggleEvent() {
  toggleEvent.Raise();
  UpdateState();
}

void DropDownItemElement::UpdateState() {
  if (checkImage) checkImage->SetEnabled(_isOn);
}

void DropDownItem::OnFirstFrame() {
  if (AutoInit) tween::After(this, autoInitDelayTime, [this] { Init(); });
}

void DropDownItem::SetValue(const std::string& text) {
  const std::string checked = CheckTargetSelect(text);
  // A text that is not in the list has become emptyValue by here. If the value stays the same,
  // neither the listeners nor the header are touched.
  if (std::exchange(_value, checked) == checked) return;
  ValueChangeEvent.Raise(this);
  UpdateSelectText();
}

std::string DropDownItem::CheckTargetSelect(const std::string& text) const {
  if (engine::Holds(itemList, text)) return text;
  engine::LogError("{} didn't have a selection of Value({})", object->name, text);
  return emptyValue;
}

void DropDownItem::Init(const Choices& choices) {
  // Keeps the current value if the new choices have it. With "B" chosen, the choices A, B, C keep
  // "B", while A, C fall back to "A". The test for empty comes first, because front() needs an
  // element.
  Init(choices, choices.empty() || engine::Holds(choices, _value) ? _value : choices.front());
}

void DropDownItem::Init(Choices choices, std::string chosen) {
  itemList = std::move(choices);
  MakeEntries();
  CheckAlignElementSize();
  // Has to follow MakeEntries, because the list's length depends on the number of entries, and
  // come before the scale is set below, because it computes foldScale.
  UpdateSizeInfo();
  tween::Kill(itemButtonRoot->object);
  itemButtonRoot->object->SetLocalScale(foldFlag ? foldScale : unfoldScale);
  // Storing the value first makes SetValue see no change, so a valid start value raises no event.
  // An unlisted one still becomes emptyValue. Because SetValue may return early, the header is
  // refreshed separately.
  SetValue(_value = std::move(chosen));
  UpdateSelectText();
  ToggleFold(true);
}

void DropDownItem::Init(const Choices& choices, const std::string& chosen, const DropDowns& items) {
  ForEachDropDown(items, "Init items Null Element Item At Index ",
                  [&](DropDownItem& item) { item.Init(choices, chosen); });
}

void DropDownItem::AddListener(const Component* owner,
                               const std::function<void(const Ref<DropDownItem>&)>& listener,
                               const DropDowns& items) {
  ForEachDropDown(items, "AddListener items Null Element Item At Index ",
                  [&](DropDownItem& item) { item.ValueChangeEvent.Listen(owner, listener); });
}

void DropDownItem::MakeEntries() {
  // The template itself stays hidden, and UpdateSizeInfo activates the entries.
  itemPrefab->object->SetActive(false);
  // Existing entries are reused, so lost ones must go before counting. Going from five choices to
  // three then destroys the last two, and going back makes two new ones.
  std::erase(itemButtons, nullptr);
  for (; itemButtons.size() > itemList.size(); itemButtons.pop_back()) itemButtons.back()->object->Destroy();
  while (itemButtons.size() < itemList.size())
    itemButtons.push_back(engine::Instantiate(itemPrefab, {itemButtonRoot->object}));
  for (size_t i = 0; i < itemList.size(); ++i) itemButtons[i]->SetText(itemList[i]);
}

void DropDownItem::LogUnparsed(const std::string& typeName) const {
  engine::LogError("Parse Value({}) to  EnumType({}) Exception :no value has that name", _value, typeName);
}

UiAxis DropDownItem::Axis() const {
  return direction == DropDownDirction::Up || direction == DropDownDirction::Down ? UiAxis::Vertical
                                                                                  : UiAxis::Horizontal;
}

void DropDownItem::UpdateSizeInfo(DropDownDirction unfolding) {
  direction = unfolding;
  // In the order of DropDownDirction, whose value is the index: Up, Down, Left, Right.
  constexpr Vec2 kWays[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  const Vec2 way = kWays[static_cast<int>(direction)];
  const Vec2 offset = way * selectValue->size();
  const Vec2 interval = way * itemPrefab->size();
  // Flattens the list along its unfolding axis only: for Down, way is (0, -1) and the scale
  // becomes (1, 0, 1).
  foldScale = Vec3(Vec2(1) - glm::abs(way), 1);
  // The length covers the header too. Unfolding down with a header 40 high and three entries of
  // 30, it is 40 + 90 = 130, and the entries sit at -40, -70 and -100.
  itemButtonRoot->SetSize(Axis(), engine::Length(offset + interval * static_cast<float>(itemButtons.size())));

  const auto place = [&](Rect& rect, Vec2 position) {
    // Anchors at the edge that the list unfolds from, so that scaling shrinks it towards the
    // header. Down gives (0.5, 1), the middle of the top edge, and Right gives (0, 0.5).
    SetAnchorAndPivot(rect, (Vec2(1) - way) / 2.f);
    rect.SetAnchoredPosition(position);
  };
  place(*itemButtonRoot, Vec2(0));
  place(*itemPrefab->elementRect(), Vec2(0));
  for (size_t i = 0; i < itemButtons.size(); ++i) {
    place(*itemButtons[i]->elementRect(), offset + interval * static_cast<float>(i));
    itemButtons[i]->object->SetActive(true);
  }
}

void DropDownItem::CheckAlignElementSize() {
  if (!alignElementWithContent) return;
  const UiAxis across = Axis() == UiAxis::Vertical ? UiAxis::Horizontal : UiAxis::Vertical;
  // Takes the header's size across the unfolding axis, so a list that opens downwards gets the
  // header's width. ToggleFold repeats this, so a header resized since Init is followed.
  const float breadth = selectValue->size()[IndexOf(across)];
  itemButtonRoot->SetSize(across, breadth);
  itemPrefab->elementRect()->SetSize(across, breadth);
  for (const auto& entry : itemButtons) entry->elementRect()->SetSize(across, breadth);
}

void DropDownItem::SetAnchorAndPivot(Rect& rect, Vec2 point) {
  rect.SetAnchors({point, point});
  rect.SetPivot(point);
}

void DropDownItem::ToggleFold(bool fold) {
  CheckAlignElementSize();
  SetSortOrder(!fold);
  foldFlag = fold;

  const Ref<engine::Object> list = itemButtonRoot->object;
  const Vec3 scale = fold ? foldScale : unfoldScale;
  tween::Kill(list);
  // The time shrinks with the way left, so turning back midway keeps the pace. From (1, 0.25, 1)
  // to (1, 1, 1) it takes 0.75 of foldTweenTime.
  tween::Scale(list, scale, engine::Distance(list->LocalScale(), scale) * foldTweenTime);
  // The fade is optional: a list without a CanvasGroup only scales.
  if (const auto group = list->Get<engine::CanvasGroup>()) {
    const float alpha = fold ? 0 : 1;
    tween::Kill(group);
    tween::Fade(group, alpha, std::abs(group->alpha - alpha) * foldTweenTime);
  }

  const Vec3 angles = fold ? foldArrowRotation : unfoldArrowRotation;
  const float wholeTurn = engine::Distance(foldArrowRotation, unfoldArrowRotation);
  // The arrow's time is also its share of the whole turn. Between 0 and 180 degrees, an arrow at
  // 45 on its way to 180 needs 0.75 of it. Equal rotations give 0 and avoid a division by zero.
  const float share = wholeTurn > 0 ? engine::Distance(foldArrowFlag->LocalAngles(), angles) / wholeTurn : 0;
  tween::Kill(foldArrowFlag);
  tween::Rotate(foldArrowFlag, angles, share * foldTweenTime);
}

Ref<engine::Object> DropDownItem::rootCanvas() const {
  return object->Root()->GetInChildren<engine::Canvas>()->object;
}

void DropDownItem::SetSortOrder(bool topFlag) {
  // The home place is noted once, before the first move. Read later, while the menu is open, it
  // would be the canvas.
  if (!oldParent) {
    oldSiblingIndex = object->SiblingIndex();
    oldParent = _menuRoot ? object : object->Parent();
  }
  const Ref<engine::Object> mask = menuBgMask->object;
  mask->SetActive(topFlag);
  // The mask goes to the end of the canvas first and the menu after it, so the menu comes behind
  // the mask in sibling order.
  mask->SetParent(topFlag ? rootCanvas() : object);
  mask->SetSiblingIndex(topFlag ? INT_MAX : 0);
  menuRoot()->SetParent(topFlag ? rootCanvas() : oldParent);
  menuRoot()->SetSiblingIndex(topFlag ? INT_MAX : oldSiblingIndex);
  // Comes after the move, since the parent to fill has changed.
  menuBgMask->FillParent();
}

void DropDownItem::OnElementToggle(const Ref<DropDownItemElement>& clicked) {
  // The marks are set here because SetValue returns early for an unchanged value. Clicking the
  // chosen entry again thus leaves it checked.
  for (const auto& entry : itemButtons) entry->SetToggleWithoutEvent(entry == clicked);
  const size_t position = std::ranges::find(itemButtons, clicked) - itemButtons.begin();
  // An entry that is not in the list gives a position past the end, and so emptyValue.
  SetValue(position < itemList.size() ? itemList[position] : emptyValue);
}

void DropDownItem::UpdateSelectText() {
  selectValue->elementText->text = _value;
  for (const auto& entry : itemButtons) entry->SetToggleWithoutEvent(entry->Equals(_value));
}

}  // namespace shell
