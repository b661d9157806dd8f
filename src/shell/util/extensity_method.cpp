#include "shell/util/extensity_method.h"

#include "engine/core/core.h"
#include "engine/core/layers.h"

namespace ExtensityMethodLibrary {
namespace {

using ComponentRef = ExtensityMethod::ComponentRef;

void Collect(const engine::Object& object, const engine::ClassInfo& type, bool includeInactive,
             std::vector<ComponentRef>& found) {
  if (!includeInactive && !object.IsActive()) return;
  const auto& components = object.ComponentList();
  const auto match =
      std::ranges::find_if(components, [&](const auto* own) { return own->Class().IsA(*type.id); });
  if (match != components.end()) found.emplace_back(*match);
  for (const engine::Object* child : object.ChildList()) Collect(*child, type, includeInactive, found);
}

}  // namespace

std::vector<ComponentRef> ExtensityMethod::GetComponentsInChildren(const ObjectRef& root,
                                                                   std::string_view typeName,
                                                                   bool includeInactive) {
  std::vector<ComponentRef> found;
  if (typeName.empty()) {
    engine::LogError("is NUll");
  } else if (const engine::ClassInfo* type = engine::FindClass(typeName)) {
    Collect(*root, *type, includeInactive, found);
  }
  return found;
}

ComponentRef ExtensityMethod::GetComponentInChildren(const ObjectRef& root, std::string_view typeName,
                                                     bool includeInactive) {
  if (!includeInactive && !root->IsActive()) return {};
  const std::vector<ComponentRef> found = GetComponentsInChildren(root, typeName, includeInactive);
  return found.empty() ? ComponentRef() : found.front();
}

bool ExtensityMethod::IsInLayerMask(const ObjectRef& object, const engine::LayerMask& mask) {
  return mask.Has(object->Layer());
}

void ExtensityMethod::DestroyObject(const ObjectRef& target) {
  if (target) {
    target->Destroy();
  } else {
    engine::LogError("Destroy Target Object is NULL");
  }
}

std::string ExtensityMethod::ToSeparatedNumber(std::string text, int groupSize, std::string_view separator) {
  const auto group = static_cast<std::size_t>(std::max(groupSize, 1));
  const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
  for (std::size_t end = std::min(text.rfind('.'), text.size()); end > firstDigit + group; end -= group) {
    text.insert(end - group, separator);
  }
  return text;
}

bool ExtensityMethod::ComesBefore(const std::string& a, const std::string& b) {
  const int order = engine::ToLower(a).compare(engine::ToLower(b));
  return order != 0 ? order < 0 : a > b;  // small letters first
}

}  // namespace ExtensityMethodLibrary
