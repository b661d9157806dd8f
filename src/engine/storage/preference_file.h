#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/storage/preference_value.h"

struct sqlite3;

namespace engine {

/// Why a preference file could not be read or written.
struct PreferenceFileError : std::runtime_error {
  PreferenceFileError(const std::string& reason, bool damaged) : runtime_error(reason), damaged(damaged) {}
  bool damaged;  ///< The file's contents are at fault, not the disk or its permissions.
};

/// The SQLite database that holds the preferences. Every operation throws PreferenceFileError.
class PreferenceFile {
 public:
  /// Opens the file for writing, creating it and its folder if need be.
  static PreferenceFile Open(const std::filesystem::path& path);

  /// Reads a file that cannot be opened for writing, touching nothing on disk.
  static PreferenceValues Peek(const std::filesystem::path& path);

  /// Renames a damaged file to a name that is still free, and returns that name.
  static std::filesystem::path SetAside(const std::filesystem::path& path);

  PreferenceValues Read() const;

  /// Writes all of the changes or none of them.
  void Write(const PreferenceChanges& changes);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  PreferenceFile(const std::string& name, int flags);

  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace engine
