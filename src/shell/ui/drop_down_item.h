#pragma once

#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/event.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace shell {

/// One entry of a drop-down, or its selection box: a text and a tick.
class DropDownItemElement : public engine::Component {
 public:
  engine::Ref<engine::Image> checkImage;
  engine::Ref<engine::Text> elementText;
  engine::Event<> toggleEvent;

  bool isOn() const { return _isOn; }
  void Toggle() { Toggle(!_isOn); }
  void Toggle(bool on);
  void SetToggleWithoutEvent(bool on);

  const std::string& text() const { return elementText->text; }
  /// Names the object too.
  void SetText(const std::string& value) { object->name = elementText->text = value; }
  engine::Ref<engine::Rect> elementRect() const { return Get<engine::Rect>(); }
  engine::Vec2 size() const { return elementRect()->Size(); }
  bool Equals(const std::string& other) const { return text() == other; }
  bool Equals(const DropDownItemElement& other) const { return Equals(other.text()); }

 private:
  void ToggleEvent();
  void UpdateState();

  bool _isOn = true;
};

/// A choice of one text out of a list that unfolds from a selection box.
class DropDownItem : public engine::Component {
 public:
  enum class DropDownDirction { Up, Down, Left, Right };
  using ItemValueChangeEvent = engine::Event<engine::Ref<DropDownItem>>;
  using Choices = std::vector<std::string>;
  using DropDowns = std::vector<engine::Ref<DropDownItem>>;

  static constexpr const char* emptyValue = "";
  static constexpr float foldTweenTime = 0.5f;  ///< for the whole way

  bool alignElementWithContent = true;  ///< entries are as broad as the selection box
  bool AutoInit = false;
  float autoInitDelayTime = 0;
  bool foldFlag = true;  ///< closed
  engine::Vec3 foldScale{1, 0, 1}, unfoldScale{1, 1, 1};
  DropDownDirction direction = DropDownDirction::Down;
  engine::Vec3 foldArrowRotation{0, 0, 90}, unfoldArrowRotation{0, 0, 0};
  engine::Ref<engine::Object> foldArrowFlag;
  engine::Ref<DropDownItemElement> selectValue, itemPrefab;
  engine::Ref<engine::Rect> itemButtonRoot;
  engine::Ref<engine::Rect> menuBgMask;   ///< covers the canvas while the list is open
  engine::Ref<engine::Object> _menuRoot;  ///< lifted above everything while the list is open
  Choices itemList;
  std::vector<engine::Ref<DropDownItemElement>> itemButtons;
  ItemValueChangeEvent ValueChangeEvent;

  const std::string& Value() const { return _value; }
  /// A text that is no choice selects nothing.
  void SetValue(const std::string& text);
  std::string CheckTargetSelect(const std::string& text) const;

  void Init() { Init(itemList); }
  /// Keeps the value if the list holds it, and otherwise takes the first.
  void Init(const Choices& choices);
  void Init(Choices choices, std::string chosen);
  /// Selects from the present list.
  void Init(const std::string& chosen) { Init(itemList, chosen); }
  static void Init(const Choices& choices, const std::string& chosen, const DropDowns& items);
  static void AddListener(const engine::Component* owner,
                          const std::function<void(const engine::Ref<DropDownItem>&)>& listener,
                          const DropDowns& items);

  template <class Enum>
  static Choices GetEnumStringList() {
    return engine::EnumOf(typeid(Enum)).Names();
  }
  template <class Enum>
  void InitEnum(Enum chosen) {
    Init(GetEnumStringList<Enum>(), engine::EnumName(chosen));
  }
  template <class Enum>
  static void InitEnum(Enum chosen, const DropDowns& items) {
    Init(GetEnumStringList<Enum>(), engine::EnumName(chosen), items);
  }
  /// Offers numbers and the like by their texts.
  template <class T>
  static void InitValues(const std::vector<T>& values, const T& chosen, const DropDowns& items) {
    Choices texts;
    for (const T& value : values) texts.push_back(engine::ToText(value));
    Init(texts, engine::ToText(chosen), items);
  }
  /// Throws when the value names none.
  template <class Enum>
  Enum GetEnumValue() const {
    return engine::ParseEnum<Enum>(_value).value();
  }
  template <class Enum>
  bool TryGetEnumValue(Enum& value) const {
    const std::optional<Enum> parsed = engine::ParseEnum<Enum>(_value);
    if (!parsed) LogUnparsed(engine::EnumOf(typeid(Enum)).name);
    value = parsed.value_or(value);
    return parsed.has_value();
  }

  void ToggleFold() { ToggleFold(!foldFlag); }
  void ToggleFold(bool fold);
  void OnElementToggle(const engine::Ref<DropDownItemElement>& clicked);
  void UpdateSelectText();
  void UpdateSizeInfo() { UpdateSizeInfo(direction); }
  void UpdateSizeInfo(DropDownDirction unfolding);
  void CheckAlignElementSize();
  void SetSortOrder(bool topFlag);
  static void SetAnchorAndPivot(engine::Rect& rect, engine::Vec2 point);

 private:
  void OnFirstFrame() override;
  void MakeEntries();
  void LogUnparsed(const std::string& typeName) const;
  engine::UiAxis Axis() const;
  engine::Ref<engine::Object> menuRoot() const { return _menuRoot ? _menuRoot : object; }
  engine::Ref<engine::Object> rootCanvas() const;

  std::string _value;
  int oldSiblingIndex = -1;
  engine::Ref<engine::Object> oldParent;
};

}  // namespace shell
