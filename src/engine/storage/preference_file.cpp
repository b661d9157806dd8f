/*
 * Stores preferences in one SQLite table, a row per key. Check turns a failing status into a
 * PreferenceFileError, whose damaged flag tells the caller whether the file may be set aside. Open
 * tests the file's integrity before it changes the journal mode or creates the table, while Peek
 * goes through a read-only URI. Each Statement is local to a function and finalizes itself, so
 * none is left when the connection closes, even after an exception.
 */
#include "engine/storage/preference_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kLockWaitMilliseconds = 50;

// A lock held elsewhere or a full disk gives damaged = false, since the contents are not at fault.
void Check(sqlite3* database, int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  // Our statements are fixed, so a plain error means that the table is not ours.
  const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
  throw PreferenceFileError(sqlite3_errmsg(database), damaged);
}

void Execute(sqlite3* database, const char* sql) {
  Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

/// A prepared statement. Bound texts must outlive the step that uses them.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    Check(database, sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle_); }

  template <class... Arguments>
  void Run(const Arguments&... arguments) {
    // SQLite refuses to bind to a statement that has been stepped and not reset, and WriteRows
    // runs the same one repeatedly.
    sqlite3_reset(handle_);
    int index = 0;
    (Check(database_, Bind(++index, arguments)), ...);
    NextRow();
  }

  bool NextRow() {
    const int status = sqlite3_step(handle_);
    Check(database_, status);
    return status == SQLITE_ROW;
  }

  // The text is fetched before its size, because fetching may convert the value. Using the size
  // keeps zero bytes inside a text.
  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(handle_, column);
    return {text, text + sqlite3_column_bytes(handle_, column)};
  }

  std::optional<PreferenceValue> Value(int column) const {
    switch (sqlite3_column_type(handle_, column)) {
      case SQLITE_TEXT: return Text(column);
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle_, column));
      case SQLITE_INTEGER:
        // An integer outside the range of int, such as 3,000,000,000, counts as no value instead
        // of being cut to fit.
        if (!std::in_range<int>(sqlite3_column_int64(handle_, column))) return std::nullopt;
        return sqlite3_column_int(handle_, column);
      default: return std::nullopt;
    }
  }

 private:
  int Bind(int index, int value) { return sqlite3_bind_int(handle_, index, value); }
  int Bind(int index, float value) { return sqlite3_bind_double(handle_, index, static_cast<double>(value)); }
  int Bind(int index, const std::string& text) {
    // The null destructor makes SQLite keep the pointer without copying the text.
    return sqlite3_bind_text64(handle_, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
  }

  sqlite3* database_;
  sqlite3_stmt* handle_ = nullptr;
};

void CheckIntegrity(sqlite3* database) {
  Statement check(database, "PRAGMA integrity_check(1)");
  check.NextRow();
  if (const std::string verdict = check.Text(0); verdict != "ok") throw PreferenceFileError(verdict, true);
}

void WriteRows(sqlite3* database, const PreferenceChanges& changes) {
  Statement store(database, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
  Statement remove(database, "DELETE FROM preferences WHERE key = ?");
  for (const auto& change : changes) {
    if (change.second) {
      std::visit([&](const auto& value) { store.Run(change.first, value); }, *change.second);
    } else {
      remove.Run(change.first);
    }
  }
}

// Every byte is escaped, so a ? or # in the path cannot end it early: "a?" becomes %61%3F. The
// cast keeps bytes above 127 from being formatted as negative numbers.
std::string ImmutableUri(const fs::path& path) {
  std::string uri = "file:";
  for (const char letter : path.string()) uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
  return uri + "?immutable=1";
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceFile::PreferenceFile(const std::string& name, int flags) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
  // SQLite usually hands out a connection even when opening fails. Owning it before the check
  // means that it is closed if Check throws.
  database_.reset(opened);
  Check(opened, status);
  sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
}

PreferenceFile PreferenceFile::Open(const fs::path& path) {
  std::error_code reportedByOpening;
  // The result goes unchecked because without the folder the opening below fails and throws.
  fs::create_directories(path.parent_path(), reportedByOpening);
  PreferenceFile file(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3* database = file.database_.get();
  CheckIntegrity(database);
  Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // The value column has no type, so SQLite keeps the type that was bound: a float 2 comes back as
  // a float, not as an integer.
  Execute(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
  return file;
}

PreferenceValues PreferenceFile::Peek(const fs::path& path) {
  return PreferenceFile(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).Read();
}

fs::path PreferenceFile::SetAside(const fs::path& path) {
  std::error_code error;
  std::string aside = path.string() + ".damaged";
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged{}", path.string(), number);
  }
  fs::rename(path, aside, error);
  if (error) throw PreferenceFileError(error.message(), false);
  // SQLite finds these files by the database's name, so any left behind would be taken for the new
  // database's. Either may be absent, so errors are ignored.
  for (const char* companion : {"-wal", "-shm"})
    fs::rename(path.string() + companion, aside + companion, error);
  return aside;
}

PreferenceValues PreferenceFile::Read() const {
  PreferenceValues values;
  Statement rows(database_.get(), "SELECT key, value FROM preferences");
  while (rows.NextRow()) {
    if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
  }
  return values;
}

void PreferenceFile::Write(const PreferenceChanges& changes) {
  // IMMEDIATE takes the write lock at once. If another writer holds it, this throws before any row
  // has changed, and outside the try, as there is nothing to roll back.
  Execute(database_.get(), "BEGIN IMMEDIATE");
  try {
    WriteRows(database_.get(), changes);
    Execute(database_.get(), "COMMIT");
  } catch (const PreferenceFileError&) {
    // The status is ignored: SQLite may already have rolled back by itself, and the first error is
    // the one to report.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace engine
