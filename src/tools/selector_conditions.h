#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/model/mesh.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "tools/scene_object_selector.h"

// An `except` list removes the results that match one of its entries. An `expect` list, unless it is
// empty, keeps only those that do.
namespace tools {

using Words = std::vector<std::string>;

/// The base of the filters that cut a selector's results down.
class SelectorCondition : public engine::Component {
 public:
  engine::Ref<SceneObjectSelector> targetSelector;

  void CullResultWithResearch();
  void CullResult();

  /// Drops missing items, and all but the last of each that is repeated.
  template <class T>
  static void CullDuplicateItems(std::vector<engine::Ref<T>>& list) {
    std::vector<engine::Ref<T>> kept;
    for (auto item = list.begin(); item != list.end(); ++item) {
      if (*item && std::find(item + 1, list.end(), *item) == list.end()) kept.push_back(*item);
    }
    list = std::move(kept);
  }

 protected:
  void KeepOnly(const std::function<bool(engine::Object&)>& passes);

 private:
  void OnReset() override;
  /// The class that the selector must collect for this filter; empty for any.
  virtual std::string_view SelectedType() const { return ""; }
  virtual bool Passes(engine::Object& /*candidate*/) const { return true; }
};

/// By whether the object has a component of a class.
class SelectorComponentCondition : public SelectorCondition {
 public:
  std::string targetComponentName = "Collider";
  bool expectComponent = false;

 private:
  std::string_view SelectedType() const override { return SceneObjectSelector::kObjects; }
  bool Passes(engine::Object& candidate) const override;
};

/// By an image's sprite.
class SelectorImageCondition : public SelectorCondition {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> exceptSprites, expectSprites;

 private:
  std::string_view SelectedType() const override { return "Image"; }
  bool Passes(engine::Object& candidate) const override;
};

/// By a renderer's mesh, its name and its number of parts.
class SelectorMeshFilterCondition : public SelectorCondition {
 public:
  std::vector<std::shared_ptr<engine::Mesh>> exceptMeshs, expectMeshs;
  Words selfExceptWords, selfExpectWords;
  bool requireSingleSubMesh = false;
  bool requireMultiSubMesh = false;

 private:
  std::string_view SelectedType() const override { return "MeshRenderer"; }
  bool Passes(engine::Object& candidate) const override;
};

/// By words in the object's name and its parent's, whatever their case.
class SelectorNameCondition : public SelectorCondition {
 public:
  Words parentKeyWords, selfExceptWords, selfExpectWords;

 private:
  bool Passes(engine::Object& candidate) const override;
};

/// By a renderer's materials, their textures and their shading.
class SelectorRendererCondition : public SelectorCondition {
 public:
  /// The name of a material's one texture.
  static constexpr std::string_view kMainTexture = "_MainTex";

  std::vector<std::shared_ptr<engine::Material>> exceptMaterials, expectMaterials;
  std::vector<std::shared_ptr<engine::Texture>> exceptTextures, expectTextures;
  std::vector<engine::Shading> exceptShaders, expectShaders;
  bool requireSingleMatetrial = false;
  bool requireMultiMatetrial = false;
  std::string texturePropertyName{kMainTexture};

 private:
  std::string_view SelectedType() const override { return "MeshRenderer"; }
  bool Passes(engine::Object& candidate) const override;
};

/// By words in the object's tag, and by its layer.
class SelectorTagAndLayerCondition : public SelectorCondition {
 public:
  Words exceptTags, expectTags;
  engine::LayerMask exceptLayers, expectLayers;

 private:
  bool Passes(engine::Object& candidate) const override;
};

/// By a text's font and style.
class SelectorTextCondition : public SelectorCondition {
 public:
  /// A text that is an icon alone is in the icon font.
  enum class Font { Letters, Icons };
  enum class FontStyle { Plain, Outlined };

  std::vector<Font> exceptFonts, expectFonts;
  std::vector<FontStyle> exceptFontsStyle, expectFontsStyle;

 private:
  std::string_view SelectedType() const override { return "Text"; }
  bool Passes(engine::Object& candidate) const override;
};

/// By one number of the object's pose. It has an action for each in place of CullResult.
class SelectorTransformCondition : public SelectorCondition {
 public:
  float targetValue = 0;
  int flag = 0;  ///< keeps what is less (-1), equal (0) or greater (1)

  void CullTranformLocalPositionX() { CullBy(&engine::Object::LocalPosition, 0); }
  void CullTranformLocalPositionY() { CullBy(&engine::Object::LocalPosition, 1); }
  void CullTranformLocalPositionZ() { CullBy(&engine::Object::LocalPosition, 2); }
  // These three read the angles in the world, despite their names.
  void CullTranformLocalRotationX() { CullBy(&engine::Object::Angles, 0); }
  void CullTranformLocalRotationY() { CullBy(&engine::Object::Angles, 1); }
  void CullTranformLocalRotationZ() { CullBy(&engine::Object::Angles, 2); }
  void CullTranformLocalScaleX() { CullBy(&engine::Object::LocalScale, 0); }
  void CullTranformLocalScaleY() { CullBy(&engine::Object::LocalScale, 1); }
  void CullTranformLocalScaleZ() { CullBy(&engine::Object::LocalScale, 2); }

  static bool CompareFloat(float a, float b, int flag);

 private:
  void CullBy(engine::Vec3 (engine::Object::*read)() const, int axis);
};

/// Filters nothing.
class SelectorEditorFlagCondition : public SelectorCondition {};

}  // namespace tools
