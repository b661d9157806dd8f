/*
 * Wraps POSIX and std::filesystem calls so that a failure becomes an Error naming the path.
 * Failures reported through errno go by way of LastError, the others bring their own error_code,
 * and Check throws for either. Write fills a draft beside the target and renames it over the
 * target, and Copy is built on Read and Write. Exists and FolderExists answer false when the query
 * itself fails.
 */
#include "engine/storage/files.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

void Check(std::error_code error, const std::string& path) {
  if (error) throw Error(fmt::format("{}: {}", path, error.message()));
}

// A code of zero would pass Check as success, so EIO stands in when errno is not set.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

std::int64_t Milliseconds(const timespec& time) { return time.tv_sec * 1000 + time.tv_nsec / 1'000'000; }

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than it is offered; the rest goes in the next round.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(path, error));
}

bool FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool IsPlainName(std::string_view name) {
  // A zero byte would end the name early once it is passed on as a C string.
  const auto breaksOut = [](char letter) { return letter == '/' || letter == '\\' || letter == '\0'; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, breaksOut);
}

std::string Join(std::string_view folder, std::string_view name) {
  return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string NameOf(std::string_view path) { return fs::path(path).filename().string(); }

void CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  Check(error, path);
}

std::vector<Entry> List(const std::string& folder) {
  std::vector<Entry> entries;
  std::error_code error;
  for (fs::directory_iterator next(folder, error), end; next != end; next.increment(error)) {
    const std::string name = next->path().filename().string();
    const std::string path = Join(folder, name);
    struct stat status = {};
    // lstat looks at a link itself, so links are skipped, as is a file that vanished after it was
    // listed.
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    entries.push_back({name, path, Milliseconds(status.st_mtim), Milliseconds(status.st_atim)});
  }
  // A failure makes the iterator equal to end, so errors from opening and from stepping both
  // arrive here.
  Check(error, folder);
  std::ranges::sort(entries, {}, &Entry::name);
  return entries;
}

std::string Read(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  Check(error, path);
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) Check(LastError(), path);
  return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
  // Other programs may share the folder, so the draft has a name that they cannot guess.
  std::string draft = (fs::path(path).parent_path() / ".draft-XXXXXX").string();
  // mkstemp fills in the X's and creates the file for its owner alone, hence the fchmod below. The
  // draft shares the target's folder because rename cannot cross file systems.
  const int file = mkstemp(draft.data());
  if (file < 0) Check(LastError(), path);
  // The error is taken before close, which may change errno.
  std::error_code error = fchmod(file, 0644) == 0 && WriteAll(file, bytes) ? std::error_code() : LastError();
  close(file);
  if (!error) fs::rename(draft, path, error);
  if (error) unlink(draft.c_str());
  Check(error, path);
}

// The copy gets the mode that Write sets, not that of the source.
void Copy(const std::string& from, const std::string& to) { Write(to, Read(from)); }

void Delete(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Check(LastError(), path);
}

}  // namespace engine::files
