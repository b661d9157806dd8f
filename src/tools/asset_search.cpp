// The selector's search among the content's files.
#include "engine/content/content_index.h"
#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "tools/scene_object_selector.h"

namespace tools {

using AssetType = SceneObjectSelector::AssetType;

// These names are also the words that KindOf accepts after "kind:", so renaming one changes the
// filters that callers have to write.
ENUM(SceneObjectSelector::AssetType, All, Scene, Model, Template, Code, SoundLibrary, AudioClip, Mesh,
     Material, Shading, Texture, Sprite, Font, UiStyle, AnimationSet, Animator, Surface);

namespace {

constexpr std::string_view kEveryAsset = "*";
constexpr std::string_view kKind = "kind:";

/// None for the kinds that have no files of their own.
std::vector<std::string> EndingsOf(AssetType kind) {
  switch (kind) {
    case AssetType::Scene: return {std::string(engine::kSceneEnding)};
    case AssetType::Template: return {std::string(engine::kTemplateEnding)};
    case AssetType::Model:
    case AssetType::Mesh: return {".model.yaml"};
    case AssetType::SoundLibrary: return {".sounds.yaml"};
    case AssetType::AudioClip: return {".wav"};
    case AssetType::Material: return {".material.yaml"};
    case AssetType::Texture:
    case AssetType::Sprite: return {".svg", ".png", ".jpg", ".picture.yaml"};
    case AssetType::AnimationSet: return {".anim.yaml"};
    // The remaining kinds, such as Font and Code, get an empty list, so a search for them finds no
    // files. All ends up here too, but FindAssets lets it through without looking at endings.
    default: return {};
  }
}

AssetType KindOf(std::string_view filter) {
  if (filter == kEveryAsset) return AssetType::All;
  const auto kind =
      filter.starts_with(kKind) ? engine::ParseEnum<AssetType>(filter.substr(kKind.size())) : std::nullopt;
  // An unknown kind or a missing "kind:" is an error rather than an empty result, so a misspelt
  // filter can't pass for a search without matches.
  if (!kind) throw engine::DataError(fmt::format("there is no filter \"{}\"", filter));
  return *kind;
}

}  // namespace

std::string SceneObjectSelector::GetFilterStr(AssetType kind) {
  return kind == AssetType::All ? std::string(kEveryAsset) : std::string(kKind) + engine::EnumName(kind);
}

std::string SceneObjectSelector::GetFilterStr(const std::type_info& type) {
  // These two base classes share no name with a kind, so they are mapped by hand. The test is for
  // the exact type: a class derived from Component goes on to the last line and gives its own
  // name.
  if (type == typeid(engine::Component)) return GetFilterStr(AssetType::Code) + " ";
  if (type == typeid(engine::Object)) return GetFilterStr(AssetType::Template) + " ";
  return fmt::format("{}{} ", kKind, PlainName(type));
}

bool SceneObjectSelector::IsSubAssetType(AssetType kind) {
  // Mesh and Sprite share their endings with Model and Texture in EndingsOf, so FindAssets answers
  // with the same files for either of a pair.
  return kind == AssetType::Mesh || kind == AssetType::Sprite || kind == AssetType::AnimationSet;
}

std::vector<std::string> SceneObjectSelector::FindAssets(std::string_view filter, std::string_view word) {
  const AssetType kind = KindOf(filter);
  const std::vector<std::string> endings = EndingsOf(kind);
  std::vector<std::string> paths;
  for (const engine::ContentFile* file : engine::TheContent().Files()) {
    // All has to be tested first, since its list of endings is empty and would match no file.
    const bool ofKind = kind == AssetType::All || engine::Holds(endings, file->ending);
    if (ofKind && engine::Contains(file->path, word)) paths.push_back(file->path);
  }
  return paths;
}

std::string SceneObjectSelector::PlainName(const std::type_info& type) {
  const std::string name = engine::TypeName(type);
  // Cuts after the first "::" only, so "engine::Material" gives "Material", while a name with two
  // scopes keeps the inner one.
  const size_t scope = name.find("::");
  return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace tools
