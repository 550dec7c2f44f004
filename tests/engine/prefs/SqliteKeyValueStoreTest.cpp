/*
 * Puts store files on disk into particular states (garbage, damaged pages, another format, locked,
 * without their main file, in mid-transaction, out of reach) and checks what
 * SqliteKeyValueStore::Open makes of each. Damaged or foreign files must be moved aside with their
 * content kept and one error logged, a usable store taking their place. A hot journal must be
 * rolled back quietly, and a file or folder without the needed rights must make Open throw and
 * leave all as it was. The tests close a store before they read or alter its main file, as a rule
 * by ending a scope or a full expression, and the fixture's log shows what was reported.
 */
#include "engine/prefs/SqliteKeyValueStore.h"
#include "support/ConsoleLines.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using namespace std::string_literals;

// Replaces the whole file. The stream is a temporary, so the bytes are flushed and the file closed
// when the statement ends, before a store opens it.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Appends to the file name itself, as SQLite does for its companions: prefs.sqlite3 becomes
// prefs.sqlite3-wal.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return file.string() + suffix;
}

// A second connection to a store file, as another process would hold it.
class RawConnection {
 public:
  explicit RawConnection(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  }
  ~RawConnection() { sqlite3_close(db); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  void Execute(const std::string& sql) {
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before the next line frees SQLite's buffer; on success the pointer is null, and
    // freeing null does nothing.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    if (result != SQLITE_OK) throw std::runtime_error(sql + ": " + message);
  }

 private:
  sqlite3* db = nullptr;
};

// Root ignores permission bits, so a test run as root checks them as the unprivileged user; the
// effective user changes back when the object ends.
class ActingWithoutPrivileges {
 public:
  static constexpr uid_t kNobody = 65534;
  static constexpr gid_t kNoGroup = 65534;
  ActingWithoutPrivileges() : wasRoot(geteuid() == 0) {
    // The group goes first, because a process that has given up the root user may no longer change
    // its group.
    if (wasRoot && (setegid(kNoGroup) != 0 || seteuid(kNobody) != 0)) throw std::runtime_error("seteuid");
  }
  ~ActingWithoutPrivileges() {
    // The reverse order: the user first, to regain the right to set the group. A destructor should
    // not throw, and the tests that follow would run with the wrong rights, so a failure ends the
    // process.
    if (wasRoot && (seteuid(0) != 0 || setegid(0) != 0)) std::abort();
  }
  ActingWithoutPrivileges(const ActingWithoutPrivileges&) = delete;
  ActingWithoutPrivileges& operator=(const ActingWithoutPrivileges&) = delete;

 private:
  bool wasRoot;
};

class SqliteKeyValueStoreTest : public testing::Test {
 protected:
  // Counts moves, not files: a database moved together with its log leaves two names with the same
  // prefix, and without the companion check one move would count as two.
  std::vector<std::filesystem::path> MovedAside() const {
    std::vector<std::filesystem::path> result;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
      if (name.starts_with("prefs.sqlite3.corrupt-") && !companion) result.push_back(entry.path());
    }
    return result;
  }

  // Whether an error line tells of a move aside.
  bool ReportsAMove() const {
    return std::any_of(log_.lines.begin(), log_.lines.end(),
                       [](const auto& line) { return line.text.find("moved it") != std::string::npos; });
  }

  test_support::TemporaryFolder folder_;
  // Built from folder_, which must therefore stay declared above it.
  const std::filesystem::path file_ = folder_.path() / "prefs.sqlite3";
  test_support::ConsoleLines log_;
};

TEST_F(SqliteKeyValueStoreTest, ReopeningKeepsEveryEntry) {
  {
    // The inner scope closes this store, so the checks below read what reached the disk and not
    // the state of a live object.
    const auto store = SqliteKeyValueStore::Open(file_);
    store->SetString("name", "it's \"quoted\"\0 and binary \xff"s);
    store->SetInt("Level_Unlocked_2", 1);
    store->SetString("replaced", "old");
    // The change of type must survive too, so this key is set as a string first and as an int
    // after.
    store->SetInt("replaced", 9);
    store->SetInt("deleted", 4);
    store->DeleteKey("deleted");
  }
  const auto store = SqliteKeyValueStore::Open(file_);
  EXPECT_EQ(store->GetString("name"), "it's \"quoted\"\0 and binary \xff"s);
  EXPECT_EQ(store->GetInt("Level_Unlocked_2"), 1);
  EXPECT_EQ(store->GetInt("replaced"), 9);
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SqliteKeyValueStoreTest, CreatesMissingFolders) {
  const auto nested = folder_.path() / "a" / "b" / "prefs.sqlite3";
  // The store is a temporary and closes at the end of the statement, before the next line opens
  // the file again.
  SqliteKeyValueStore::Open(nested)->SetInt("k", 1);
  EXPECT_EQ(SqliteKeyValueStore::Open(nested)->GetInt("k"), 1);
}

TEST_F(SqliteKeyValueStoreTest, GarbageFileIsMovedAsideKeptAndReported) {
  const std::string garbage = "these bytes were never a database\n";
  WriteFile(file_, garbage);
  // A log left at the old name would lie beside the new database, so it has to move along with the
  // main file.
  WriteFile(file_.string() + "-wal", "stray log");

  const auto store = SqliteKeyValueStore::Open(file_);
  store->SetInt("fresh", 1);
  EXPECT_EQ(store->GetInt("fresh"), 1);

  const auto moved = MovedAside();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadFile(moved[0]), garbage);
  // The log's new name is the main file's new name plus "-wal", so the two still belong together.
  EXPECT_EQ(ReadFile(moved[0].string() + "-wal"), "stray log");
  const auto errors = log_.Of(LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The one error line must give both the old path and the new one, so that the user can find the
  // file.
  EXPECT_NE(errors[0].find(file_.string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(moved[0].string()), std::string::npos) << errors[0];
}

// A file with a sound header but damaged pages opens without complaint; only reading it shows the damage.
TEST_F(SqliteKeyValueStoreTest, DamagedDatabaseIsMovedAside) {
  {
    const auto store = SqliteKeyValueStore::Open(file_);
    // 500 values of 200 bytes make 100,000 bytes, far more than the three pages of 4096 bytes that
    // the test needs.
    for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  std::string bytes = ReadFile(file_);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Overwrites bytes 4096 to 12287, the second and third page. The first page stays whole, and
  // with it the header.
  for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
  WriteFile(file_, bytes);

  const auto store = SqliteKeyValueStore::Open(file_);
  // The replacement starts empty; the entries of a damaged file are not carried over.
  EXPECT_FALSE(store->HasKey("key1"));
  EXPECT_EQ(MovedAside().size(), 1u);
  EXPECT_EQ(log_.Of(LogType::Error).size(), 1u);
}

TEST_F(SqliteKeyValueStoreTest, RepeatedMovesNeverOverwriteAnEarlierOne) {
  // The opens follow one another directly, so the three moves need names that differ even without
  // a pause. Each round writes its garbage over the new database that the last one left.
  for (const std::string garbage : {"first garbage", "second garbage", "third garbage"}) {
    WriteFile(file_, garbage);
    SqliteKeyValueStore::Open(file_);
  }
  std::vector<std::string> kept;
  // A directory is listed in no fixed order, hence the sort before comparing.
  for (const auto& moved : MovedAside()) kept.push_back(ReadFile(moved));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first garbage", "second garbage", "third garbage"}));
}

TEST_F(SqliteKeyValueStoreTest, FileInAnotherFormatIsMovedAside) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    // A sound SQLite database that even has a table called entries, but with other columns, so
    // Open has to look at the table's shape and not just at its presence.
    sqlite3_exec(db, "CREATE TABLE entries (name TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  SqliteKeyValueStore::Open(file_)->SetInt("k", 1);
  EXPECT_EQ(MovedAside().size(), 1u);
  EXPECT_EQ(SqliteKeyValueStore::Open(file_)->GetInt("k"), 1);
}

// A write that another connection's lock holds off is reported, not taken for done, and the store
// still works once the lock is gone.
TEST_F(SqliteKeyValueStoreTest, AWriteHeldOffByALockAnswersFalse) {
  const auto store = SqliteKeyValueStore::Open(file_, std::chrono::milliseconds(20));
  ASSERT_TRUE(store->SetString("kept", "before"));
  {
    RawConnection other(file_);
    // Takes the write lock at once without changing anything. Readers are still let in, which is
    // why GetString below can answer "before".
    other.Execute("BEGIN IMMEDIATE");
    EXPECT_FALSE(store->SetString("kept", "during"));
    EXPECT_FALSE(store->SetInt("number", 1));
    EXPECT_EQ(store->GetString("kept"), "before");
    // One error for each of the two refused writes; the read adds none.
    EXPECT_EQ(log_.Of(LogType::Error).size(), 2u);
    other.Execute("COMMIT");
  }
  EXPECT_TRUE(store->SetInt("number", 1));
  EXPECT_EQ(store->GetInt("number"), 1);
}

// Any connection to an empty or missing main file deletes its log; here the log is all there is of
// the saves.
TEST_F(SqliteKeyValueStoreTest, AMainFileLostBesideItsLogIsMovedAsideWithItAndRecovered) {
  std::string log;
  {
    const auto store = SqliteKeyValueStore::Open(file_);
    store->SetString("json-data", R"({"sound":true})");
    store->SetInt("Level_Unlocked_2", 1);
    // Read while the store is still open: closing the last connection moves the log's content into
    // the main file and deletes the log.
    log = ReadFile(WithSuffix(file_, "-wal"));
  }
  ASSERT_FALSE(log.empty());
  for (const bool mainFileKept : {true, false}) {
    SCOPED_TRACE(mainFileKept ? "empty main file" : "missing main file");
    test_support::ConsoleLines lines;
    const test_support::TemporaryFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    // An empty file in the first round, no file at all in the second; the log beside it is the
    // same in both.
    if (mainFileKept) WriteFile(file, "");
    WriteFile(WithSuffix(file, "-wal"), log);

    const auto store = SqliteKeyValueStore::Open(file);
    std::vector<std::filesystem::path> moved;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      // No working file of the recovery may be left behind.
      EXPECT_EQ(entry.path().string().find("recovering"), std::string::npos) << entry.path();
      const std::string name = entry.path().filename().string();
      if (name.starts_with("prefs.sqlite3.corrupt-") && name.ends_with("-wal")) moved.push_back(entry.path());
    }
    ASSERT_EQ(moved.size(), 1u);
    // The moved log must be byte for byte the one that was put there, although its entries have
    // also been recovered.
    EXPECT_EQ(ReadFile(moved[0]), log);
    const auto errors = lines.Of(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("moved it to"), std::string::npos) << errors[0];

    EXPECT_EQ(store->GetString("json-data"), R"({"sound":true})");
    EXPECT_EQ(store->GetInt("Level_Unlocked_2"), 1);
    const auto warnings = lines.Of(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // The two are json-data and Level_Unlocked_2, the entries set before the log was copied.
    EXPECT_NE(warnings[0].find("recovered 2 entries"), std::string::npos) << warnings[0];
  }
}

// Where WAL is not available the store runs on a rollback journal; a crash in the middle of a
// transaction leaves a hot journal that restores the last commit, which is no damage at all.
TEST_F(SqliteKeyValueStoreTest, AHotJournalIsRolledBackNotMovedAside) {
  const auto source = folder_.path() / "crashed.sqlite3";
  {
    RawConnection writer(source);
    // Makes SQLite keep a rollback journal beside the file instead of a write-ahead log.
    writer.Execute("PRAGMA journal_mode = DELETE");
    // The table has to have the shape that Open accepts, or the file would be moved aside for its
    // format and the journal would go untested.
    writer.Execute(
        "CREATE TABLE entries (key BLOB PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('string', 'int')),"
        " value NOT NULL) WITHOUT ROWID");
    writer.Execute("INSERT INTO entries VALUES (CAST('committed' AS BLOB), 'int', 7)");
    // A tiny cache makes the open transaction spill into the main file, as a long one would.
    writer.Execute("PRAGMA cache_size = 2");
    writer.Execute("BEGIN");
    // 300 values of 300 bytes make 90,000 bytes, over 20 pages of 4096, while the cache holds two,
    // so uncommitted pages must go to the main file.
    for (int i = 0; i < 300; ++i) {
      writer.Execute("INSERT INTO entries VALUES (CAST('open" + std::to_string(i) + "' AS BLOB), 'string', zeroblob(300))");
    }
    // The files as a crash at this moment leaves them.
    ASSERT_TRUE(std::filesystem::exists(WithSuffix(source, "-journal")));
    // Both copies are made with the transaction still open. SQLite finds a journal by the name of
    // its database, so both have to take the new name.
    std::filesystem::copy_file(source, file_);
    std::filesystem::copy_file(WithSuffix(source, "-journal"), WithSuffix(file_, "-journal"));
    // Ends the transaction in the source alone; the copies keep their unfinished state.
    writer.Execute("ROLLBACK");
  }

  const auto store = SqliteKeyValueStore::Open(file_);
  EXPECT_TRUE(MovedAside().empty());
  EXPECT_TRUE(log_.Of(LogType::Error).empty());
  EXPECT_EQ(store->GetInt("committed"), 7);
  // A row of the open transaction: its absence shows that the journal was played back and not just
  // ignored.
  EXPECT_FALSE(store->HasKey("open0"));
}

// SQLite reports a hundred lines on a badly damaged file; the error line keeps the first few.
TEST_F(SqliteKeyValueStoreTest, TheErrorLineKeepsTheFirstLinesOfTheIntegrityReport) {
  {
    const auto store = SqliteKeyValueStore::Open(file_);
    for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  std::string bytes = ReadFile(file_);
  // 2000 values of 200 bytes and their keys come to about 413,000 bytes, just over the 409,600 of
  // 100 pages.
  ASSERT_GT(bytes.size(), 100 * 4096u);
  // Leaves the first three pages alone and spoils the first byte of each later one. That byte
  // gives the kind of a b-tree page, and 0x99 is none of them, so the integrity check has many
  // pages to complain about.
  for (std::size_t page = 3; page < bytes.size() / 4096; ++page) bytes[page * 4096] = '\x99';
  WriteFile(file_, bytes);

  SqliteKeyValueStore::Open(file_);
  const auto errors = log_.Of(LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("integrity check failed"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("more lines"), std::string::npos) << errors[0];
  // The line has to stay short and in one piece however long the report is.
  EXPECT_LT(errors[0].size(), 600u) << errors[0];
  EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
}

// A store that may not be read or written is out of reach, not damaged: it is said so, and nothing
// is moved.
struct AccessCase {
  const char* name;
  std::filesystem::perms folder;
  std::filesystem::perms file;
  // Text that the exception's message must contain.
  const char* reason;
};

class SqliteKeyValueStoreAccess : public SqliteKeyValueStoreTest, public testing::WithParamInterface<AccessCase> {};

TEST_P(SqliteKeyValueStoreAccess, IsReportedPlainlyAndNothingIsMoved) {
  using std::filesystem::perms;
  const auto folder = folder_.path() / "data";
  const auto file = folder / "prefs.sqlite3";
  // Creates the folder and a healthy file with full rights, and closes it before the rights are
  // taken away.
  SqliteKeyValueStore::Open(file)->SetInt("kept", 3);
  const std::string healthy = ReadFile(file);
  // Other users need the right to pass through the outer folder; without it each case would fail
  // there and not at the rights under test.
  std::filesystem::permissions(folder_.path(), perms::owner_all | perms::group_exec | perms::others_exec);
  std::filesystem::permissions(folder, GetParam().folder);
  std::filesystem::permissions(file, GetParam().file);

  // Stays empty when Open does not throw, and the search for the reason then fails the test.
  std::string message;
  {
    // The scope ends before the rights are restored, because as the unprivileged user the test
    // could not change files that belong to root.
    const ActingWithoutPrivileges unprivileged;
    try {
      SqliteKeyValueStore::Open(file);
    } catch (const std::runtime_error& error) {
      message = error.what();
    }
  }
  std::filesystem::permissions(folder, perms::owner_all);
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
  EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
  EXPECT_FALSE(ReportsAMove());
  // The database alone: neither a companion file nor a moved copy has appeared.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
  EXPECT_EQ(ReadFile(file), healthy);
  // With the rights back the same file opens and still has its entry, so the refusal did no harm.
  EXPECT_EQ(SqliteKeyValueStore::Open(file)->GetInt("kept"), 3);
}

// Reading and passing through for all, writing for nobody: files inside can be opened, but none
// can be created.
constexpr auto kReadOnlyFolder = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                 std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                 std::filesystem::perms::others_read | std::filesystem::perms::others_exec;
constexpr auto kOpenFolder = std::filesystem::perms::all;
constexpr auto kReadOnlyFile = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                               std::filesystem::perms::others_read;

// In the first case the file is read-only as well, yet the folder is the reason expected, so the
// folder has to be reported ahead of the file. A file that can be read but not written gives the
// same message as one that can be neither.
INSTANTIATE_TEST_SUITE_P(
    Rights, SqliteKeyValueStoreAccess,
    testing::Values(AccessCase{"ReadOnlyFolder", kReadOnlyFolder, kReadOnlyFile, "is not writable"},
                    AccessCase{"UnreadableFile", kOpenFolder, std::filesystem::perms::none,
                               "the store file is not readable and writable"},
                    AccessCase{"ReadOnlyFile", kOpenFolder, kReadOnlyFile,
                               "the store file is not readable and writable"}),
    [](const testing::TestParamInfo<AccessCase>& info) { return std::string(info.param.name); });

TEST_F(SqliteKeyValueStoreTest, AFolderThatIsNotWritableIsNamedAndNoStoreIsMade) {
  const auto folder = folder_.path() / "data";
  std::filesystem::create_directory(folder);
  // As above, lets the unprivileged user reach the inner folder, so that the inner one is what
  // stops it.
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all |
                                                  std::filesystem::perms::group_exec |
                                                  std::filesystem::perms::others_exec);
  std::filesystem::permissions(folder, kReadOnlyFolder);
  std::string message;
  {
    const ActingWithoutPrivileges unprivileged;
    try {
      SqliteKeyValueStore::Open(folder / "prefs.sqlite3");
    } catch (const std::runtime_error& error) {
      message = error.what();
    }
  }
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  // The message must carry the full path of the folder, not just the reason.
  EXPECT_NE(message.find("the data folder " + folder.string() + " is not writable"), std::string::npos) << message;
  // The exception is the whole report; nothing goes to the console, and the folder stays empty.
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace engine
