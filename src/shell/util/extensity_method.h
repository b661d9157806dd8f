#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {
struct LayerMask;
}

namespace ExtensityMethodLibrary {

/// Helpers for lists of objects, searches by class name and number text.
class ExtensityMethod {
 public:
  using ObjectRef = engine::Ref<engine::Object>;
  using ComponentRef = engine::Ref<engine::Component>;

  template <class T>
  static void ClearNullItem(std::vector<engine::Ref<T>>& list) {
    std::erase_if(list, [](const engine::Ref<T>& item) { return !item; });
  }

  /// Destroys the object of each entry. In play they stay listed, as they live to the frame's end.
  template <class T>
  static void ClearListItemGameObject(std::vector<engine::Ref<T>>& list) {
    for (const engine::Ref<T>& item : std::vector(list)) {
      if (item) DestroyObject(item->object);
    }
    ClearNullItem(list);
  }

  /// Sorts objects, or components by their objects, as a dictionary would: case only breaks ties.
  template <class T>
  static void SortByName(std::vector<engine::Ref<T>>& list, bool decrease) {
    std::ranges::stable_sort(list, [decrease](const engine::Ref<T>& a, const engine::Ref<T>& b) {
      return decrease ? ComesBefore(NameOf(*b), NameOf(*a)) : ComesBefore(NameOf(*a), NameOf(*b));
    });
  }

  /// Each object's first component of that class, parents before their children.
  static std::vector<ComponentRef> GetComponentsInChildren(const ObjectRef& root, std::string_view typeName,
                                                           bool includeInactive);
  static ComponentRef GetComponentInChildren(const ObjectRef& root, std::string_view typeName,
                                             bool includeInactive);

  static bool IsInLayerMask(const ObjectRef& object, const engine::LayerMask& mask);
  /// At the frame's end in play, and at once in the scene tools.
  static void DestroyObject(const ObjectRef& target);

  /// Groups what stands before the last ".": "1234567" becomes "1,234,567".
  static std::string ToSeparatedNumber(std::string text, int groupSize, std::string_view separator);

 private:
  static const std::string& NameOf(const engine::Object& object) { return object.name; }
  static const std::string& NameOf(const engine::Component& component) { return component.object->name; }
  static bool ComesBefore(const std::string& a, const std::string& b);
};

}  // namespace ExtensityMethodLibrary
