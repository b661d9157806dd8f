/*
 * Changes objects already in a scene: exchanges materials on the renderers a selector has
 * collected, and puts template copies in the place of objects. Swap takes its template from
 * `targetTemplate` or from the list by the object's name, makes a copy, has CopyTransformInfo move
 * that into the source's place and then destroys the source.
 */
#include "tools/replace_tools.h"

#include "engine/core/core.h"
#include "engine/render/mesh_renderer.h"
#include "shell/util/extensity_method.h"

namespace tools {

using engine::Object;
using engine::Ref;
using ExtensityMethodLibrary::ExtensityMethod;

COMPONENT(MaterialReplace, engine::Component, FIELDS(oldMaterials, newMaterials, selector), METHODS(Replace));
COMPONENT(SceneObjectTemplateList, engine::Component, FIELDS(templates), METHODS(SortTemplateList));
COMPONENT(SceneObjectTemplateReplace, engine::Component,
          FIELDS(targetTemplate, templateList, useTemplateName, ignoreLocalScale), METHODS(Swap));
COMPONENT(MultipleTemplatesManager, engine::Component);

void MaterialReplace::Replace() {
  for (const Ref<engine::Entity>& result : selector->targetSelector->results) {
    // Entries beyond the shorter list have no partner and are ignored: three old and two new
    // materials make two pairs.
    for (size_t pair = 0; pair < std::min(oldMaterials.size(), newMaterials.size()); ++pair) {
      ReplaceMaterial(*result.As<engine::MeshRenderer>(), oldMaterials[pair], newMaterials[pair]);
    }
  }
}

void MaterialReplace::ReplaceMaterial(engine::MeshRenderer& renderer, const Material& from,
                                      const Material& to) {
  // An empty `from` equals an empty material, so such a pair fills in renderers and slots that
  // have none.
  if (renderer.material == from) renderer.material = to;
  for (auto& [slot, material] : renderer.materials) {
    if (material == from) material = to;
  }
}

void SceneObjectTemplateList::SortTemplateList() {
  // Missing entries must go first, because SortByName reads the name of each entry.
  ExtensityMethod::ClearNullItem(templates);
  ExtensityMethod::SortByName(templates, false);
  // Sorting has put equal names side by side, so comparing neighbours is enough. Three of one name
  // log two errors, with indices that count in the sorted list.
  for (size_t i = 1; i < templates.size(); ++i) {
    if (templates[i - 1]->name != templates[i]->name) continue;
    engine::LogError("{}Error name Conflict with element index {} and {}", object->name, i - 1, i);
  }
}

Ref<Object> SceneObjectTemplateList::GetTemplate(const std::string& name) const {
  // The check for a missing entry lets this work on a list that was never sorted or cleared. Names
  // must match exactly, case included.
  const auto isNamedSo = [&](const Ref<Object>& entry) { return entry && entry->name == name; };
  const auto found = std::find_if(templates.rbegin(), templates.rend(), isNamedSo);
  return found == templates.rend() ? nullptr : *found;
}

void SceneObjectTemplateReplace::Swap(const Ref<Object>& source) {
  const Ref<Object> original =
      targetTemplate || !templateList ? targetTemplate : templateList->GetTemplate(source->name);
  if (!original) return engine::LogError("There is no template to swap {} for", source->name);
  // The copy reads its parent, place and pose from the source, so this must come before the source
  // is destroyed.
  CopyTransformInfo(*source, *engine::Instantiate(original), useTemplateName, ignoreLocalScale);
  source->Destroy();
}

void SceneObjectTemplateReplace::CopyTransformInfo(const Object& source, Object& target, bool useTemplateName,
                                                   bool ignoreLocalScale) {
  if (!useTemplateName) target.name = source.name;
  // The parent is set first, since the sibling index and the local pose below are relative to it.
  target.SetParent(source.Parent(), engine::Keep::LocalPose);
  target.SetSiblingIndex(source.SiblingIndex());
  target.SetLocalPosition(source.LocalPosition());
  target.SetLocalRotation(source.LocalRotation());
  if (!ignoreLocalScale) target.SetLocalScale(source.LocalScale());
}

}  // namespace tools
