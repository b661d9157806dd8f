/*
 * Collects objects or components below the roots into `results`, and offers helpers for the object
 * tree and for names that carry a child count. SearchType starts from an empty list, then takes
 * each root in turn, either through AddObjects for the objects themselves or through
 * ExtensityMethod for components of a class. The conditions later cut that same list down, using
 * ObjectOf to get from either sort of result to its object.
 */
#include "tools/scene_object_selector.h"

#include "engine/core/core.h"
#include "shell/util/extensity_method.h"

namespace tools {

using engine::Object;
using engine::Ref;
using ExtensityMethodLibrary::ExtensityMethod;

COMPONENT(SceneObjectSelector, engine::Component, FIELDS(targetTypeName, results, includeInactive, roots),
          METHODS(SearchType, RenameWithChildCount));

void SceneObjectSelector::SearchType() {
  results.clear();
  // Roots may overlap: with an object and its child both listed, what is below the child is added
  // twice.
  for (size_t i = 0; i < roots.size(); ++i) {
    if (!roots[i]) {
      engine::LogError("Null Root Item Elemnt At Index{}", i);
    } else if (targetTypeName == kObjects) {
      AddObjects(*roots[i]);
    } else {
      std::ranges::copy(ExtensityMethod::GetComponentsInChildren(roots[i], targetTypeName, includeInactive),
                        std::back_inserter(results));
    }
  }
}

void SceneObjectSelector::AddObjects(Object& root) {
  // An inactive object ends its whole branch here; its children are not visited.
  if (!includeInactive && !root.IsActive()) return;
  results.emplace_back(root);
  for (Object* child : root.ChildList()) AddObjects(*child);
}

Object& SceneObjectSelector::ObjectOf(engine::Entity& result) {
  const auto* component = dynamic_cast<Component*>(&result);
  // The cast relies on each result being either a component or an object.
  return component ? *component->object : static_cast<Object&>(result);
}

Ref<Object> SceneObjectSelector::GetRootParent(const Ref<Object>& currentRoot,
                                               const Ref<Object>& targetChild) {
  if (!currentRoot || !targetChild) return {};
  // Climbs one parent at a time; past the topmost object the parent is empty, which ends the
  // recursion with an empty answer.
  return targetChild->IsWithin(*currentRoot) ? currentRoot
                                             : GetRootParent(currentRoot->Parent(), targetChild);
}

bool SceneObjectSelector::IsParentContain(const std::vector<Ref<Object>>& list, const Object& target) {
  return std::ranges::any_of(list,
                             [&](const Ref<Object>& listed) { return listed && target.IsWithin(*listed); });
}

void SceneObjectSelector::RenameWithChildCount(const Ref<Object>& target) {
  const int count = indexOfCountId(target->name);
  // For "Row:12" the count's place is 3, so "Row" is kept and the new count follows it. A name
  // such as "A:b" has no number after its colon and is kept whole.
  target->name =
      fmt::format("{}:{}", count < 0 ? target->name : target->name.substr(0, count), target->ChildCount());
}

int SceneObjectSelector::indexOfCountId(std::string_view name) {
  const size_t colon = name.rfind(':');  // an earlier one has this one after it, so no number follows it
  return colon != name.npos && engine::ParseInt(name.substr(colon + 1)) ? static_cast<int>(colon) : -1;
}

Ref<Object> SceneObjectSelector::FirstOrLastChildren(const Object& root, int index) {
  // Comparing with 0 rather than 1 makes negative odd indices work too, as -3 % 2 is -1.
  return root.Child(index % 2 != 0 ? root.ChildCount() - 1 : 0);
}

}  // namespace tools
