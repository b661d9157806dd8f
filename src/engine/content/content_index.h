#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

namespace engine {

inline constexpr std::string_view kTemplateEnding = ".yaml";
inline constexpr std::string_view kSceneEnding = ".scene.yaml";
inline constexpr std::string_view kConstantsEnding = ".constants.yaml";

/// One file of the content. "Props/Cone.model.yaml" has the path "Props/Cone" and the ending ".model.yaml".
struct ContentFile {
  std::string path;
  std::string ending;
  std::filesystem::path location;  ///< empty for a file in memory
  std::string text;                ///< of a file in memory
  mutable std::optional<Data> parsed;

  std::string Name() const { return path + ending; }
  /// The last piece of the path.
  std::string Title() const { return path.substr(path.rfind('/') + 1); }
  std::string Bytes() const;
  /// Parsed once. Null unless the file is YAML or JSON.
  const Data& Document() const;
};

/// All files of the content by name. A content path is only ever a key of this index and is never joined to
/// a folder, because saved values end up in such paths.
class ContentIndex {
 public:
  ContentIndex();

  /// Adds or replaces a file, for tests and tools.
  void Put(std::string_view name, std::string text);
  const ContentFile* Find(std::string_view path, std::string_view ending) const;
  /// The file that `path` names with the first ending that exists. Fails at `path`'s place without one.
  const ContentFile& Require(const Data& path, const std::vector<std::string>& endings,
                             std::string_view kind) const;
  std::vector<const ContentFile*> Files() const;
  std::vector<std::string> Paths(const std::vector<std::string>& endings) const;

 private:
  ContentFile& Add(std::string_view name);
  void AddFolder(const std::filesystem::path& folder);

  std::map<std::string, ContentFile, std::less<>> files_;
};

ContentIndex& TheContent();

}  // namespace engine
