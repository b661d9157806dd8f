#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file operations. Those that can fail throw files::Error.
namespace engine::files {

/// Says which path failed, and why.
struct Error : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A file of a folder. Times are milliseconds since 1970 UTC.
struct Entry {
  std::string name;
  std::string path;
  std::int64_t lastWrite = 0;
  std::int64_t lastAccess = 0;
};

/// Links do not count as files, here or in List.
bool Exists(const std::string& path);
bool FolderExists(const std::string& path);

/// Whether the name stays inside the folder it is joined to. Test every name that comes from outside.
bool IsPlainName(std::string_view name);
std::string Join(std::string_view folder, std::string_view name);
/// What follows the last "/".
std::string NameOf(std::string_view path);

/// Creates missing parents too; a folder that exists is left as it is.
void CreateFolder(const std::string& path);
/// The files, without sub-folders, sorted by name.
std::vector<Entry> List(const std::string& folder);

std::string Read(const std::string& path);
/// Creates or replaces the file. Nobody ever sees it half written.
void Write(const std::string& path, std::string_view bytes);
void Copy(const std::string& from, const std::string& to);
/// A file that is already gone is no error.
void Delete(const std::string& path);

}  // namespace engine::files
