#pragma once

#include <algorithm>
#include <functional>

namespace engine {

/// Whether an item of the list equals the value; with `key`, whether that member of an item does.
template <class List, class Value, class Key = std::identity>
bool Holds(const List& list, const Value& value, Key key = {}) {
  return std::ranges::find(list, value, key) != std::ranges::end(list);
}

/// Appends the item unless the list holds it already.
template <class List, class Item>
void AddOnce(List& list, const Item& item) {
  if (!Holds(list, item)) list.push_back(item);
}

}  // namespace engine
