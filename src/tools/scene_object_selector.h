#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace tools {

/// Collects the components of one class below some roots, for conditions to cut down and tools to act on.
class SceneObjectSelector : public engine::Component {
 public:
  /// The class name that selects the objects themselves.
  static constexpr std::string_view kObjects = "Object";

  /// The kinds of asset that a search can ask for.
  // clang-format off
  enum class AssetType {
    All, Scene, Model, Template, Code, SoundLibrary, AudioClip, Mesh, Material, Shading, Texture, Sprite, Font,
    UiStyle, AnimationSet, Animator, Surface,
  };
  // clang-format on

  std::string targetTypeName{kObjects};
  std::vector<engine::Ref<engine::Entity>> results;
  bool includeInactive = true;
  std::vector<engine::Ref<engine::Object>> roots;

  void SearchType();

  /// The filter for FindAssets: "*" or, for instance, "kind:Material".
  static std::string GetFilterStr(AssetType kind);
  /// The filter for a class, and a space for a word of the name to follow.
  static std::string GetFilterStr(const std::type_info& type);
  template <class T>
  static std::string GetFilterStr() {
    return GetFilterStr(typeid(T));
  }
  /// Whether assets of the kind are made out of another asset's file.
  static bool IsSubAssetType(AssetType kind);
  template <class T>
  static bool IsSubAssetType() {
    const auto kind = engine::ParseEnum<AssetType>(PlainName(typeid(T)));
    return kind && IsSubAssetType(*kind);
  }
  /// The content paths that a filter matches. A word after it must be in the path.
  static std::vector<std::string> FindAssets(std::string_view filter, std::string_view word);

  /// A result's object.
  static engine::Object& ObjectOf(engine::Entity& result);

  static engine::Vec3 CheckMinPosiiton(engine::Vec3 current, engine::Vec3 min) {
    return glm::min(current, min);
  }
  static engine::Vec3 CheckMaxPosiiton(engine::Vec3 current, engine::Vec3 max) {
    return glm::max(current, max);
  }
  /// From `currentRoot` upward, the first object that holds `targetChild`.
  static engine::Ref<engine::Object> GetRootParent(const engine::Ref<engine::Object>& currentRoot,
                                                   const engine::Ref<engine::Object>& targetChild);
  static bool IsParentContain(const std::vector<engine::Ref<engine::Object>>& list,
                              const engine::Object& target);
  /// "Row" and "Row:12" both become "Row:3" with three children.
  static void RenameWithChildCount(const engine::Ref<engine::Object>& target);
  /// The place of the ":" before a name's count, or -1.
  static int indexOfCountId(std::string_view name);
  /// The last child for an odd index, otherwise the first.
  static engine::Ref<engine::Object> FirstOrLastChildren(const engine::Object& root, int index);
  static void SetParent(engine::Object& current, const engine::Ref<engine::Object>& parent) {
    current.SetParent(parent);
  }

 private:
  void OnReset() override { roots.emplace_back(object); }
  void AddObjects(engine::Object& root);
  /// Without its namespace.
  static std::string PlainName(const std::type_info& type);
};

}  // namespace tools
