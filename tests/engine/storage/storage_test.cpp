/*
 * Checks that preferences survive restarts, damage, locks, full disks and kills, and that the file
 * helpers do as told. Changes gather in memory in a Preferences object and reach its SQLite file
 * together on a commit, which the world makes at the end of a frame. The tests compare that memory
 * with the file by opening the file through a second Preferences object. Most use a store of their
 * own, apart from the world's.
 */
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Field;

class Storage : public test::WorldTest {
 protected:
  std::string PathOf(const std::string& name) const { return DataFolder() / name; }

  /// What another process would find in the file now.
  static PreferenceValues OnDisk(const std::string& path) {
    Preferences reader;
    reader.Open(path);
    return reader.All();
  }

  // There is no Commit here: the values reach the file when the writer goes out of scope.
  static void Save(const std::string& path, const PreferenceValues& values) {
    Preferences writer;
    writer.Open(path);
    for (const auto& [key, value] : values) writer.Set(key, value);
  }

  using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
  // The connection is handed to the caller. A caller that ignores it closes it at the end of that
  // statement; one that keeps it also keeps any lock that the SQL took.
  static Database RunSql(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    return {database, sqlite3_close};
  }

  const std::string store = PathOf("store.db");
};

TEST_F(Storage, ValuesKeepTheirTypeAndEveryBitOverARestart) {
  // Each value could come back changed: 1.f as an integer, 0.1f's neighbour rounded to 0.1f, "12"
  // as a number, the empty text as nothing. The last text needs its length given, since it holds a
  // zero byte, and its key has a quote that must stay plain text.
  const PreferenceValues values = {{"zero", 0},
                                   {"whole float", 1.f},
                                   {"float", std::nextafter(0.1f, 1.f)},
                                   {"digits", std::string("12")},
                                   {"empty", std::string()},
                                   {"'; DROP TABLE preferences; --", std::string("a\0b", 3)}};
  Prefs().SetInt("removed", 1);
  // The frame puts the key on the disk first, so that the removal itself has to be saved and not
  // just an unsaved value dropped.
  Frames();
  Prefs().Remove("removed");
  for (const auto& [key, value] : values) Prefs().Set(key, value);
  Restart();

  EXPECT_EQ(Prefs().All(), values);
  EXPECT_EQ(Prefs().GetInt("zero", 7), 0);
  // Asking for another type than the one stored gives the fallback. There is no conversion, not
  // even from an integer to a float.
  EXPECT_EQ(Prefs().GetInt("digits", 7), 7);
  EXPECT_EQ(Prefs().GetFloat("zero", 7), 7);
}

TEST_F(Storage, WritesReachTheDiskAtTheEndOfTheFrame) {
  Prefs().SetInt("coins", 5);
  EXPECT_TRUE(OnDisk(PathOf("preferences.db")).empty());
  Frames();
  EXPECT_TRUE(OnDisk(PathOf("preferences.db")).contains("coins"));
}

TEST_F(Storage, ValuesThatTheGameCouldNotHaveWrittenAreAbsent) {
  Save(store, {{"good", 1}});
  // 4294967297 is 2^32 + 1, which cut down to 32 bits would pass for a 1. Such rows are left out
  // one by one, and the good one beside them is kept.
  RunSql(store, "INSERT INTO preferences VALUES('huge', 4294967297), ('blob', x'01'), ('null', NULL)");
  EXPECT_EQ(OnDisk(store), (PreferenceValues{{"good", 1}}));
}

TEST_F(Storage, EachDamagedStoreIsSetAsideUntouchedAndSavingGoesOn) {
  // The long value makes the file much larger than 4096 bytes, so that the last case can keep its
  // beginning and spoil everything after it.
  Save(store, {{"long", std::string(20000, 'x')}});
  const std::string sound = files::Read(store);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {".damaged", "no database at all, only a sentence"},
      {".damaged2", sound.substr(0, sound.size() / 2)},
      {".damaged3", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')}};
  for (const auto& [ending, bytes] : cases) {
    files::Write(store, bytes);
    Save(store, {{"coins", 5}});
    EXPECT_EQ(OnDisk(store), (PreferenceValues{{"coins", 5}}));
  }
  // Checked only after all three rounds, so that a later damaged store overwriting an earlier one
  // would be noticed. EXPECT_TRUE with == keeps the raw bytes out of a failure message.
  for (const auto& [ending, bytes] : cases) EXPECT_TRUE(files::Read(store + ending) == bytes) << ending;
  EXPECT_EQ(Logged("set aside"), 3);
}

TEST_F(Storage, AStoreThatCannotBeMadeIsReportedAndValuesStayInMemory) {
  files::Write(PathOf("file"), "");
  Preferences preferences;
  // The parent is a plain file, so no store can be created beneath it.
  preferences.Open(PathOf("file/store.db"));
  preferences.SetInt("coins", 5);
  preferences.Commit();
  EXPECT_EQ(preferences.GetInt("coins"), 5);
  EXPECT_EQ(Logged("will not be saved"), 1);
}

TEST_F(Storage, AStoreThatIsLockedAtTheStartIsReadButNeverOverwritten) {
  Save(store, {{"coins", 900}});
  Preferences preferences;
  {
    // The lock lasts to the closing brace. Open meets it, while everything after it runs on a free
    // file.
    const Database lock = RunSql(store, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    preferences.Open(store);
  }
  EXPECT_EQ(preferences.GetInt("coins"), 900);
  preferences.SetInt("coins", 1);
  preferences.Commit();
  // Still 900 although the lock was gone by the time of the commit: a store that was locked when
  // opened isn't written to later either.
  EXPECT_EQ(OnDisk(store), (PreferenceValues{{"coins", 900}}));
}

TEST_F(Storage, OnAFullDiskNothingIsHalfSavedAndAllIsSavedOnceThereIsRoom) {
  Preferences preferences;
  preferences.Open(store);
  preferences.SetInt("coins", 5);
  preferences.SetText("long", std::string(200000, 'x'));

  rlimit roomy = {};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit is lowered. The hard one stays as it was, so that the soft one can be
  // raised again afterwards.
  const rlimit full = {50000, roomy.rlim_max};
  // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with an error instead, which is what a full disk looks like.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  preferences.Commit();
  preferences.Commit();
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, handler);

  // Two failed commits give one report. The small "coins" would have fitted by itself, but it must
  // not be saved without "long".
  EXPECT_EQ(Logged("Could not save"), 1);
  EXPECT_TRUE(OnDisk(store).empty());
  // Nothing is set again: the values that failed to save are still waiting and go out together.
  preferences.Commit();
  EXPECT_EQ(OnDisk(store).size(), 2);
}

[[noreturn]] void BuyCarsForEver(const std::string& path) {
  Preferences preferences;
  preferences.Open(path);
  while (true) {
    // Both changes go into one commit, so in the file "coins" is the negative of "owned" at all
    // times.
    preferences.SetInt("coins", preferences.GetInt("coins") - 1);
    preferences.SetInt("owned", preferences.GetInt("owned") + 1);
    preferences.Commit();
  }
}

TEST_F(Storage, AKillAtAnyMomentLeavesBothOfAPairOrNeither) {
  int owned = 0;
  // Goes on past 60 rounds until at least one purchase was saved, as otherwise the pair would only
  // ever be compared as 0 and 0. The check against 1000 below ends a run that never saves.
  for (int round = 0; round < 60 || owned == 0; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) BuyCarsForEver(store);
    // Up to 15 ms, so that the kill can come while the store is being opened as well as during a
    // commit.
    usleep(Random().Int(0, 15000));
    kill(child, SIGKILL);
    // The child must be gone before its file is opened, or it could still be writing to it.
    waitpid(child, nullptr, 0);

    Preferences left;
    left.Open(store);
    ASSERT_EQ(left.GetInt("coins"), -left.GetInt("owned"));
    // What an earlier round found saved must not be lost by a later kill.
    ASSERT_GE(left.GetInt("owned"), owned);
    ASSERT_LT(round, 1000);
    owned = left.GetInt("owned");
  }
  EXPECT_EQ(Logged("set aside"), 0);
}

TEST_F(Storage, FilesAreWrittenListedCopiedAndDeleted) {
  const std::string folder = PathOf("a/b/");
  files::CreateFolder(folder + "sub");
  files::Write(folder + "two", "old");
  files::Write(folder + "two", std::string("n\0w", 3));
  files::Copy(folder + "two", folder + "one");
  std::filesystem::create_symlink(folder + "one", folder + "link");
  // This failed write comes before the listing, so that anything it left behind in the folder
  // would show there.
  EXPECT_THROW(files::Write(folder + "sub", "onto a folder"), files::Error);

  // In order of name, not of writing, and without the subfolder and the symbolic link.
  EXPECT_THAT(files::List(folder),
              ElementsAre(Field(&files::Entry::name, "one"), Field(&files::Entry::name, "two")));
  EXPECT_EQ(files::Read(folder + "one"), std::string("n\0w", 3));
  files::Delete(folder + "one");
  EXPECT_THROW(files::Read(folder + "one"), files::Error);
  EXPECT_THROW(files::List(folder + "missing"), files::Error);
  for (const char* name : {"", "..", "../x", "/x"}) EXPECT_FALSE(files::IsPlainName(name)) << name;
}

}  // namespace
}  // namespace engine
