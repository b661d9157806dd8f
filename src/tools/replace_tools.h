#pragma once

#include "tools/selector_conditions.h"

namespace engine {
class MeshRenderer;
}

namespace tools {

/// Exchanges materials on the selected renderers. The pairs apply in order, so they can chain.
class MaterialReplace : public engine::Component {
 public:
  using Material = std::shared_ptr<engine::Material>;

  std::vector<Material> oldMaterials, newMaterials;
  engine::Ref<SelectorRendererCondition> selector;

  void Replace();
  static void ReplaceMaterial(engine::MeshRenderer& renderer, const Material& from, const Material& to);

 private:
  void OnReset() override { selector = Get<SelectorRendererCondition>(); }
};

/// Templates, to be found by name.
class SceneObjectTemplateList : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> templates;

  /// Logs an error for each two of one name.
  void SortTemplateList();
  /// The last of that name, or empty.
  engine::Ref<engine::Object> GetTemplate(const std::string& name) const;
};

/// Swaps a scene object for a copy of a template.
class SceneObjectTemplateReplace : public engine::Component {
 public:
  engine::Ref<engine::Object> targetTemplate;  ///< without it, the list's template of the object's name
  engine::Ref<SceneObjectTemplateList> templateList;
  bool useTemplateName = false;
  bool ignoreLocalScale = false;

  void Swap(const engine::Ref<engine::Object>& source);
  static void CopyTransformInfo(const engine::Object& source, engine::Object& target, bool useTemplateName,
                                bool ignoreLocalScale);
};

/// Marks an object that holds several templates.
class MultipleTemplatesManager : public engine::Component {};

}  // namespace tools
