/*
 * Cuts a selector's `results` down to those whose objects pass a filter. On reset a condition
 * finds the selector on its own object and, if it needs a certain class, makes the selector search
 * for that. CullResult then runs each result's object through the virtual Passes, and KeepOnly
 * erases the failures in place, so several conditions can work on one list in turn. The image,
 * mesh, renderer and text filters read their component without checking for it, so the selector
 * must have searched for their class.
 */
#include "tools/selector_conditions.h"

#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/util/extensity_method.h"

namespace tools {

using engine::Object;
using ExtensityMethodLibrary::ExtensityMethod;

ENUM(SelectorTextCondition::Font, Letters, Icons);
ENUM(SelectorTextCondition::FontStyle, Plain, Outlined);
COMPONENT(SelectorCondition, engine::Component, FIELDS(targetSelector),
          METHODS(CullResultWithResearch, CullResult));
COMPONENT(SelectorComponentCondition, SelectorCondition, FIELDS(targetComponentName, expectComponent));
COMPONENT(SelectorImageCondition, SelectorCondition, FIELDS(exceptSprites, expectSprites));
COMPONENT(SelectorMeshFilterCondition, SelectorCondition,
          FIELDS(exceptMeshs, expectMeshs, selfExceptWords, selfExpectWords, requireSingleSubMesh,
                 requireMultiSubMesh));
COMPONENT(SelectorNameCondition, SelectorCondition, FIELDS(parentKeyWords, selfExceptWords, selfExpectWords));
COMPONENT(SelectorRendererCondition, SelectorCondition,
          FIELDS(exceptMaterials, expectMaterials, exceptTextures, expectTextures, exceptShaders,
                 expectShaders, requireSingleMatetrial, requireMultiMatetrial, texturePropertyName));
COMPONENT(SelectorTagAndLayerCondition, SelectorCondition,
          FIELDS(exceptTags, expectTags, exceptLayers, expectLayers));
COMPONENT(SelectorTextCondition, SelectorCondition,
          FIELDS(exceptFonts, expectFonts, exceptFontsStyle, expectFontsStyle));
COMPONENT(SelectorTransformCondition, SelectorCondition, FIELDS(targetValue, flag),
          METHODS(CullTranformLocalPositionX, CullTranformLocalPositionY, CullTranformLocalPositionZ,
                  CullTranformLocalRotationX, CullTranformLocalRotationY, CullTranformLocalRotationZ,
                  CullTranformLocalScaleX, CullTranformLocalScaleY, CullTranformLocalScaleZ));
COMPONENT(SelectorEditorFlagCondition, SelectorCondition);

namespace {

template <class T, class Matches>
bool PassesLists(const std::vector<T>& except, const std::vector<T>& expect, Matches matches) {
  // An entry in both lists counts as excluded. With `except` {A} and an empty `expect`, everything
  // but A passes.
  return std::ranges::none_of(except, matches) && (expect.empty() || std::ranges::any_of(expect, matches));
}

template <class T>
bool IsAllowed(const T& value, const std::vector<T>& except, const std::vector<T>& expect) {
  // Sprites and meshes are shared pointers, so this compares identity: two separate meshes with
  // equal content are different entries.
  return PassesLists(except, expect, [&](const T& entry) { return entry == value; });
}

bool HasAllowedWords(std::string_view text, Words except, const Words& expect) {
  // This erases from the function's own copy, so the condition's list keeps its entries; `expect`
  // is used as it stands.
  std::erase(except, "");
  return PassesLists(except, expect, [&](const std::string& word) { return engine::Contains(text, word); });
}

// Works on a copy, so the words in the component's fields stay as they were typed.
Words InUpperCase(Words words) {
  for (std::string& word : words) word = engine::ToUpper(word);
  return words;
}

bool HasAllowedCount(size_t count, bool requireSingle, bool requireMulti) {
  // Both flags or neither make no demand. Otherwise a count of 0 or 1 passes as single, and multi
  // needs at least 2.
  return requireSingle == requireMulti || (count > 1) == requireMulti;
}

}  // namespace

void SelectorCondition::OnReset() {
  targetSelector = Get<SceneObjectSelector>();
  // A filter that works on any class leaves the selector's class name alone. Where several
  // conditions share a selector, the last one reset with a class of its own decides.
  if (targetSelector && !SelectedType().empty()) targetSelector->targetTypeName = SelectedType();
}

void SelectorCondition::CullResultWithResearch() {
  // The new search refills the list and so undoes the cuts of other conditions. To combine
  // conditions, use this for the first and CullResult for the rest.
  if (targetSelector) targetSelector->SearchType();
  CullResult();
}

void SelectorCondition::CullResult() {
  KeepOnly([this](Object& candidate) { return Passes(candidate); });
}

void SelectorCondition::KeepOnly(const std::function<bool(Object&)>& passes) {
  if (!targetSelector) return;
  std::erase_if(targetSelector->results, [&](const engine::Ref<engine::Entity>& result) {
    // Missing results are dropped before ObjectOf would have to read them, so even a condition
    // that passes everything clears them out.
    return !result || !passes(SceneObjectSelector::ObjectOf(*result));
  });
}

bool SelectorComponentCondition::Passes(Object& candidate) const {
  const engine::ClassInfo* type = engine::FindClass(targetComponentName);
  // With an unknown class name `type` is null and no component matches: every candidate then
  // passes if `expectComponent` is false, and none if it is true.
  const auto isOfType = [&](const Component* component) { return type && component->Class().IsA(*type->id); };
  return std::ranges::any_of(candidate.ComponentList(), isOfType) == expectComponent;
}

bool SelectorImageCondition::Passes(Object& candidate) const {
  return IsAllowed(candidate.Get<engine::Image>()->sprite, exceptSprites, expectSprites);
}

bool SelectorMeshFilterCondition::Passes(Object& candidate) const {
  const std::shared_ptr<engine::Mesh>& mesh = candidate.Get<engine::MeshRenderer>()->mesh;
  // A renderer without a mesh counts as 0 parts with a blank name, so it passes as single and
  // fails as multi.
  return HasAllowedCount(mesh ? mesh->subMeshes.size() : 0, requireSingleSubMesh, requireMultiSubMesh) &&
         IsAllowed(mesh, exceptMeshs, expectMeshs) &&
         HasAllowedWords(mesh ? mesh->name : "", selfExceptWords, selfExpectWords);
}

bool SelectorNameCondition::Passes(Object& candidate) const {
  const engine::Ref<Object> parent = candidate.Parent();
  // An object without a parent passes the parent test whatever the key words are. Both sides are
  // put in upper case, as the comparison itself does not ignore case.
  return (!parent || HasAllowedWords(engine::ToUpper(parent->name), {}, InUpperCase(parentKeyWords))) &&
         HasAllowedWords(engine::ToUpper(candidate.name), InUpperCase(selfExceptWords),
                         InUpperCase(selfExpectWords));
}

bool SelectorRendererCondition::Passes(Object& candidate) const {
  const auto renderer = candidate.Get<engine::MeshRenderer>();
  // The main material and the further slots are counted together, and a material used in two
  // places counts twice.
  std::vector<std::shared_ptr<engine::Material>> slots{renderer->material};
  for (const auto& [slot, material] : renderer->materials) slots.push_back(material);
  // Empty slots must go before the lookups below, which read `shading` and `texture` through each
  // pointer.
  std::erase(slots, nullptr);

  const auto hasMaterial = [&](const auto& material) { return engine::Holds(slots, material); };
  const auto hasShading = [&](auto shading) {
    return engine::Holds(slots, shading, &engine::Material::shading);
  };
  const auto hasTexture = [&](const auto& texture) {
    // With any other property name no texture matches, so `exceptTextures` removes nothing and a
    // filled `expectTextures` removes every result.
    return texturePropertyName == kMainTexture && engine::Holds(slots, texture, &engine::Material::texture);
  };
  return HasAllowedCount(slots.size(), requireSingleMatetrial, requireMultiMatetrial) &&
         PassesLists(exceptMaterials, expectMaterials, hasMaterial) &&
         PassesLists(exceptTextures, expectTextures, hasTexture) &&
         PassesLists(exceptShaders, expectShaders, hasShading);
}

bool SelectorTagAndLayerCondition::Passes(Object& candidate) const {
  return HasAllowedWords(candidate.tag, exceptTags, expectTags) &&
         !ExtensityMethod::IsInLayerMask(candidate, exceptLayers) &&
         (expectLayers.bits == 0 || ExtensityMethod::IsInLayerMask(candidate, expectLayers));
}

bool SelectorTextCondition::Passes(Object& candidate) const {
  const auto text = candidate.Get<engine::Text>();
  // Only an icon without letters counts as Icons; a text with both, or with neither, counts as
  // Letters.
  const Font font = text->text.empty() && !text->icon.empty() ? Font::Icons : Font::Letters;
  const FontStyle style = text->outline > 0 ? FontStyle::Outlined : FontStyle::Plain;
  return IsAllowed(font, exceptFonts, expectFonts) && IsAllowed(style, exceptFontsStyle, expectFontsStyle);
}

bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
  // Equality is exact, with no tolerance: 89.99999 does not equal 90. A flag other than -1, 0 or 1
  // matches nothing, so culling with it empties the results.
  return (flag == 0 && a == b) || (flag == 1 && a > b) || (flag == -1 && a < b);
}

void SelectorTransformCondition::CullBy(engine::Vec3 (Object::*read)() const, int axis) {
  // `read` is the getter to call on each object and `axis` picks x, y or z as 0, 1 or 2.
  // CullTranformLocalPositionY with a target of 2 and a flag of 1 keeps the objects whose local y
  // is above 2. Passes is not consulted on this path.
  KeepOnly([&](Object& candidate) { return CompareFloat((candidate.*read)()[axis], targetValue, flag); });
}

}  // namespace tools
