#include "engine/content/assets.h"

#include <fmt/format.h>

#include <set>
#include <typeindex>
#include <unordered_map>

#include "engine/content/blueprint.h"
#include "engine/content/content_reader.h"
#include "engine/content/parameters.h"
#include "engine/core/lists.h"

namespace engine {
namespace {

/// Deeper than any honest nesting of assets in assets.
constexpr int kMaxDepth = 24;

struct AssetClass {
  const std::type_info* type;
  std::vector<std::string> endings;
  detail::AssetLoader load;
};

/// Filled before main, and constant afterwards.
std::map<std::type_index, AssetClass>& AssetClasses() {
  static std::map<std::type_index, AssetClass> classes;
  return classes;
}

const AssetClass& AssetClassOf(const std::type_info& type) {
  const auto found = AssetClasses().find(type);
  if (found == AssetClasses().end()) throw std::logic_error(TypeName(type) + " is not registered with ASSET");
  return found->second;
}

/// The file's document with its parameters filled in, and with the description's further keys over it.
Data DataOf(const ContentFile& file, const Data& description) {
  Data data = file.Document();
  if (file.ending.ends_with(".yaml")) {
    data.Remove("params");
    data = Scope::OfFile(file.Document(), description["with"]).Fill(data);
  }
  if (description.IsScalar()) return data;
  for (const auto& [key, value] : description.Entries()) {
    if (key != "use" && key != "with") data.Set(key, value);
  }
  return data;
}

/// An asset that is named by its path alone stays while one of the last scenes asks for it, unless it says
/// otherwise; any other lasts while somebody holds it.
class AssetCache {
 public:
  std::shared_ptr<Asset> Get(const AssetClass& kind, const Data& description) {
    if (depth_ == 0 && loaded_.size() > 2 * sizeWhenSwept_) ForgetExpired();
    const std::string key = kind.type->name() + ToJson(description);
    std::weak_ptr<Asset>& known = loaded_[key];
    std::shared_ptr<Asset> asset = known.lock();
    if (!asset) {
      if (depth_ >= kMaxDepth) description.Fail("this asset uses itself");
      ++depth_;
      const std::unique_ptr<int, void (*)(int*)> leave(&depth_, [](int* depth) { --*depth; });
      asset = Make(kind, description);
      known = asset;
    }
    if (description.IsScalar() && asset->StaysLoaded()) kept_[key] = {asset, scene_};
    return asset;
  }

  /// What only the scenes before the last asked for goes: a level keeps nothing that only the garage before
  /// it wanted: about ten megabytes, which take the garage 11 ms more to load again.
  void NextScene() {
    ++scene_;
    std::erase_if(kept_, [&](const auto& entry) { return entry.second.scene < scene_ - kScenesKept; });
  }

 private:
  static constexpr int kScenesKept = 1;

  struct Kept {
    std::shared_ptr<Asset> asset;
    int scene = 0;  ///< when it was last asked for
  };

  /// The key of an inline model is its whole text, so dead entries add up.
  void ForgetExpired() {
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.expired(); });
    sizeWhenSwept_ = loaded_.size();
  }

  std::shared_ptr<Asset> Make(const AssetClass& kind, const Data& description) {
    ContentReader reader;
    AssetSource source{.data = description, .reader = reader};
    const ContentFile* file = nullptr;
    if (const Data* path = description.IsScalar() ? &description : description.Find("use")) {
      file = &TheContent().Require(*path, kind.endings, TypeName(*kind.type));
      source.path = file->path;
      source.ending = file->ending;
      source.file = file->location;
      source.data = DataOf(*file, description);
      if (source.data.IsMap() && source.data.Find("use")) return Get(kind, source.data);
    }
    std::shared_ptr<Asset> asset = kind.load(source);
    if (!asset) description.Fail(fmt::format("cannot load {}", file ? file->Name() : "this asset"));
    if (file) asset->name = file->Title();
    asset->source = description;
    return asset;
  }

  std::unordered_map<std::string, std::weak_ptr<Asset>> loaded_;
  std::unordered_map<std::string, Kept> kept_;
  size_t sizeWhenSwept_ = 0;
  int depth_ = 0;
  int scene_ = 0;
};

void CheckFile(const ContentFile& file) {
  if (file.ending == kTemplateEnding || file.ending == kSceneEnding)
    return Construct(Expand(file)).DestroyNow();
  bool claimed = file.ending == kConstantsEnding;
  for (const auto& [type, kind] : AssetClasses()) {
    if (!Holds(kind.endings, file.ending)) continue;
    detail::LoadAsset(*kind.type, file.path);
    claimed = true;
  }
  if (!file.Document().IsNull() && !claimed && file.ending.ends_with(".yaml"))
    throw DataError("nothing loads such a file");
}

}  // namespace

void ForgetUnusedAssets() { RunState<AssetCache>().NextScene(); }

std::string AssetSource::Bytes() const {
  const ContentFile* found = TheContent().Find(path, ending);
  if (!found) data.Fail("this asset must be a file");
  return found->Bytes();
}

Data UsedData(const Data& description, const std::string& ending) {
  return DataOf(TheContent().Require(description["use"], {ending}, ending + " file"), description);
}

std::vector<std::string> CheckAllContent(std::string_view folder) {
  std::vector<std::string> problems;
  for (const ContentFile* file : TheContent().Files()) {
    if (!file->Name().starts_with(folder)) continue;
    try {
      CheckFile(*file);
    } catch (const std::exception& error) {
      const std::string_view problem = error.what();
      problems.push_back(problem.starts_with(file->Name()) ? error.what()
                                                           : fmt::format("{}: {}", file->Name(), problem));
    }
  }
  return problems;
}

namespace detail {

void RegisterAsset(const std::type_info& type, std::vector<std::string> endings, AssetLoader load) {
  AssetClasses()[type] = {&type, std::move(endings), load};
}

std::shared_ptr<Asset> LoadAsset(const std::type_info& type, const Data& description) {
  return RunState<AssetCache>().Get(AssetClassOf(type), description);
}

bool HasAsset(const std::type_info& type, std::string_view path) {
  return std::ranges::any_of(AssetClassOf(type).endings,
                             [&](const std::string& ending) { return TheContent().Find(path, ending); });
}

std::vector<std::string> ListAssets(const std::type_info& type, std::string_view folder) {
  std::vector<std::string> paths = TheContent().Paths(AssetClassOf(type).endings);
  std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(folder); });
  return paths;
}

}  // namespace detail
}  // namespace engine
