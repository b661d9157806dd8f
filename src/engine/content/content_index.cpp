/*
 * Indexes the content files by name, the path below the content folder with its ending, and reads
 * them on demand. Scanning a folder stores only locations, while Put stores the text itself; Bytes
 * serves both, and Document parses them on first use and keeps the outcome.
 */
#include "engine/content/content_index.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/lists.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/platform/content_folders.h"

namespace engine {

std::string ContentFile::Bytes() const {
  if (location.empty()) return text;
  std::ifstream stream(location, std::ios::binary);
  if (!stream) throw DataError(Name() + ": cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

const Data& ContentFile::Document() const {
  if (!parsed) {
    if (ending.ends_with(".yaml")) {
      parsed = ParseYaml(Bytes(), Name());
    } else {
      // Other kinds, such as images, get a null document without being read.
      parsed = ending.ends_with(".json") ? ParseJson(Bytes(), Name()) : Data();
    }
  }
  return *parsed;
}

ContentIndex::ContentIndex() {
  AddFolder(SourceFolder() / "content");
  // Comes second, so a built file replaces a source file of the same name.
  AddFolder(BuildFolder() / "content");
}

void ContentIndex::AddFolder(const std::filesystem::path& folder) {
  std::error_code missing;
  // With the error code, a folder that does not exist gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
    if (!entry.is_regular_file() || entry.path().filename().native().starts_with('.')) continue;
    Add(std::string_view(entry.path().native()).substr(folder.native().size() + 1)).location = entry.path();
  }
}

ContentFile& ContentIndex::Add(std::string_view name) {
  // The ending starts at the first dot after the last slash: "Sounds/Library.sounds.yaml" splits
  // into "Sounds/Library" and ".sounds.yaml". Without a dot it is empty.
  const size_t dot = std::min(name.find('.', name.rfind('/') + 1), name.size());
  return files_[std::string(name)] = {std::string(name.substr(0, dot)), std::string(name.substr(dot))};
}

void ContentIndex::Put(std::string_view name, std::string text) { Add(name).text = std::move(text); }

const ContentFile* ContentIndex::Find(std::string_view path, std::string_view ending) const {
  const auto found = files_.find(std::string(path).append(ending));
  // The joined name alone is not enough: "Sounds/Library.sounds" with ".yaml" would match that
  // same file, though its ending is ".sounds.yaml".
  return found != files_.end() && found->second.ending == ending ? &found->second : nullptr;
}

const ContentFile& ContentIndex::Require(const Data& path, const std::vector<std::string>& endings,
                                         std::string_view kind) const {
  // The order of the endings decides when several files share a path.
  for (const std::string& ending : endings) {
    if (const ContentFile* file = Find(path.AsText(), ending)) return *file;
  }
  path.Fail(fmt::format("there is no {} \"{}\"{}", kind, path.AsText(),
                        SuggestNearest(path.AsText(), Paths(endings))));
}

std::vector<const ContentFile*> ContentIndex::Files() const {
  std::vector<const ContentFile*> files;
  for (const auto& [name, file] : files_) files.push_back(&file);
  return files;
}

std::vector<std::string> ContentIndex::Paths(const std::vector<std::string>& endings) const {
  std::vector<std::string> paths;
  for (const auto& [name, file] : files_) {
    if (Holds(endings, file.ending)) paths.push_back(file.path);
  }
  return paths;
}

ContentIndex& TheContent() { return RunState<ContentIndex>(); }

}  // namespace engine
