/*
 * Owns a uniquely named folder from construction to destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace test {

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp puts the real name in place of the X's, so path_ is set only afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "haulpark-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  // A copy would delete the same folder a second time.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // A failed deletion is ignored, as an exception leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace test
