#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace PromotSystem {

using ObjectRef = engine::Ref<engine::Object>;
using Objects = std::vector<ObjectRef>;

// A template may leave out any of a view's parts, so these pass over what is missing.

inline void SetActive(const ObjectRef& target, bool active) {
  if (target) target->SetActive(active);
}

inline void SetActive(const Objects& targets, bool active) {
  for (const ObjectRef& target : targets) SetActive(target, active);
}

inline void SetEnable(const std::vector<engine::Ref<engine::Component>>& components, bool enabled) {
  for (const auto& component : components) {
    if (component) component->SetEnabled(enabled);
  }
}

template <class Label>
void SetText(const engine::Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

/// Keeps exactly `count` copies of `model` active under `parent`. Those left over wait, inactive, for later.
template <class T>
void MakeItems(std::vector<engine::Ref<T>>& items, const engine::Ref<T>& model, int count,
               const ObjectRef& parent) {
  std::erase_if(items, [](const engine::Ref<T>& item) { return !item; });
  if (model->object->Parent()) model->object->SetActive(false);
  while (std::ssize(items) < count) items.push_back(engine::Instantiate(model, {.parent = parent}));
  for (int index = 0; index < std::ssize(items); ++index) items[index]->object->SetActive(index < count);
}

}  // namespace PromotSystem
