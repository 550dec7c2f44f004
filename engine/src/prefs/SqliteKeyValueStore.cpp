#include "engine/prefs/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "MoveStoreAside.h"
#include "RecoverFromLog.h"
#include "SqliteDatabase.h"
#include "SqliteError.h"
#include "SqliteStatement.h"
#include "engine/console/Debug.h"

namespace engine {
namespace {

constexpr std::string_view kStringType = "string";
constexpr std::string_view kIntType = "int";

// Keys and string values are blobs, so NULs and bytes that are not UTF-8 survive unchanged; ints are
// integers in the same column, told apart by `type`.
constexpr std::string_view kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS entries (
    key   BLOB PRIMARY KEY NOT NULL,
    type  TEXT NOT NULL CHECK (type IN ('string', 'int')),
    value NOT NULL
  ) WITHOUT ROWID;
)sql";

void LogFailure(std::string_view action, const SqliteError& error) {
  Debug::LogError(std::string("Preference store: could not ") + std::string(action) + ": " + error.what());
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool MayUse(const std::filesystem::path& path, int mode) {
  return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

// SQLite reports missing rights as a file it cannot open, which would look like damage; asking first
// gives the plain reason, and a store that is only out of reach is never moved aside.
void CheckAccess(const std::filesystem::path& file) {
  const std::filesystem::path folder = FolderOf(file);
  if (!MayUse(folder, W_OK | X_OK)) {
    const std::string reason = std::strerror(errno);
    throw std::runtime_error("the data folder " + folder.string() + " is not writable (" + reason + ")");
  }
  if (MayUse(file, F_OK) && !MayUse(file, R_OK | W_OK)) {
    const std::string reason = std::strerror(errno);
    throw std::runtime_error("the store file is not readable and writable (" + reason + ")");
  }
}

// The report of a badly damaged file runs to a hundred lines; the first few tell what happened.
std::string Summary(const std::vector<std::string>& report) {
  constexpr std::size_t kShown = 4;
  std::vector<std::string> lines;
  for (const std::string& row : report) {
    for (std::size_t start = 0; start < row.size();) {
      const std::size_t end = std::min(row.find('\n', start), row.size());
      if (end > start) lines.push_back(row.substr(start, end - start));
      start = end + 1;
    }
  }
  std::string summary;
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) summary += (i == 0 ? "" : "; ") + lines[i];
  if (lines.size() > kShown) summary += "; and " + std::to_string(lines.size() - kShown) + " more lines";
  return summary;
}

std::vector<std::string> QuickCheck(SqliteDatabase& db, int busyTimeoutMs) {
  sqlite3_busy_timeout(db.handle(), busyTimeoutMs);
  return db.QueryColumn("PRAGMA quick_check");
}

// Opening only reads the header; a real read finds a file that is not a database or is damaged. The
// check reads without write access: a writing connection would discard a WAL it cannot make sense of,
// and that WAL may hold the latest commits of a store whose main file was damaged.
void CheckReadable(const std::filesystem::path& file, int busyTimeoutMs) {
  // Any connection, even a reading one, would delete this log and every row in it.
  if (HasOnlyItsLog(file)) {
    throw SqliteError(SQLITE_CORRUPT, "the store file is empty or missing but its write-ahead log is not");
  }
  if (!std::filesystem::exists(file)) return;
  std::vector<std::string> report;
  try {
    SqliteDatabase reader(file, SqliteDatabase::Access::ReadOnly);
    report = QuickCheck(reader, busyTimeoutMs);
  } catch (const SqliteError& error) {
    if (error.code() != SQLITE_READONLY_ROLLBACK) throw;
    // A hot journal left by a crash in rollback-journal mode: only a writing connection may roll it
    // back, which restores the last commit. The file is judged after that.
    SqliteDatabase writer(file, SqliteDatabase::Access::ReadWriteCreate);
    report = QuickCheck(writer, busyTimeoutMs);
  }
  if (report != std::vector<std::string>{"ok"}) {
    throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + Summary(report));
  }
}

std::unique_ptr<SqliteDatabase> OpenChecked(const std::filesystem::path& file, int busyTimeoutMs) {
  CheckReadable(file, busyTimeoutMs);
  auto db = std::make_unique<SqliteDatabase>(file, SqliteDatabase::Access::ReadWriteCreate);
  sqlite3_busy_timeout(db->handle(), busyTimeoutMs);
  // WAL makes a commit one append: a process killed at any moment leaves the last commit whole or absent.
  if (db->QueryText("PRAGMA journal_mode = WAL") != "wal") {
    Debug::LogWarning("Preference store: write-ahead logging is not available here; using a rollback journal.");
  }
  // NORMAL in WAL mode loses nothing to a killed process; only a power cut may drop the latest commits.
  db->Execute("PRAGMA synchronous = NORMAL");
  db->Execute(kSchema);
  return db;
}

}  // namespace

class SqliteKeyValueStore::Connection {
 public:
  Connection(const std::filesystem::path& file, int busyTimeoutMs) : db_(OpenChecked(file, busyTimeoutMs)) {}

  std::unique_ptr<SqliteDatabase> db_;
  SqliteStatement select_{db_->handle(), "SELECT value FROM entries WHERE key = ?1 AND type = ?2"};
  SqliteStatement exists_{db_->handle(), "SELECT 1 FROM entries WHERE key = ?1"};
  SqliteStatement upsert_{db_->handle(),
                          "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"};
  SqliteStatement delete_{db_->handle(), "DELETE FROM entries WHERE key = ?1"};
  SqliteStatement deleteAll_{db_->handle(), "DELETE FROM entries"};
};

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file,
                                                               std::chrono::milliseconds busyTimeout) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const int busyTimeoutMs = static_cast<int>(busyTimeout.count());
  const auto open = [&] {
    return std::unique_ptr<SqliteKeyValueStore>(
        new SqliteKeyValueStore(std::make_unique<Connection>(file, busyTimeoutMs)));
  };
  const std::string name = "Preference store " + file.string();
  try {
    CheckAccess(file);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(name + " cannot be used: " + error.what() + ".");
  }
  std::optional<std::filesystem::path> moved;
  try {
    return open();
  } catch (const SqliteError& error) {
    if (error.IsTransient()) throw std::runtime_error(name + " cannot be used now: " + error.what());
    if (error.IsAccessDenied()) throw std::runtime_error(name + " cannot be used: " + error.what());
    moved = MoveStoreAside(file);
    if (!moved) throw std::runtime_error(name + " cannot be created: " + error.what());
    Debug::LogError(name + " could not be read (" + error.what() + "); moved it to " + moved->string() +
                    " and started a new store.");
  }
  std::unique_ptr<SqliteKeyValueStore> store;
  try {
    store = open();
  } catch (const SqliteError& error) {
    throw std::runtime_error(name + " cannot be created: " + error.what());
  }
  if (HasOnlyItsLog(*moved)) {
    try {
      const int kept = RecoverFromLog(*moved, *store);
      Debug::LogWarning(name + ": recovered " + std::to_string(kept) + " entries from the write-ahead log of " +
                        moved->string() + ".");
    } catch (const std::exception& error) {
      Debug::LogError(name + ": nothing could be recovered from the write-ahead log of " + moved->string() + " (" +
                      error.what() + ").");
    }
  }
  return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() = default;

std::optional<std::string> SqliteKeyValueStore::GetString(std::string_view key) const {
  try {
    auto run = connection_->select_.Start();
    run.BindBytes(1, key).BindText(2, kStringType);
    if (run.Step()) return run.ColumnBytes(0);
  } catch (const SqliteError& error) {
    LogFailure("read a string entry", error);
  }
  return std::nullopt;
}

std::optional<int> SqliteKeyValueStore::GetInt(std::string_view key) const {
  try {
    auto run = connection_->select_.Start();
    run.BindBytes(1, key).BindText(2, kIntType);
    if (run.Step()) return run.ColumnInt(0);
  } catch (const SqliteError& error) {
    LogFailure("read an int entry", error);
  }
  return std::nullopt;
}

bool SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
  try {
    auto run = connection_->upsert_.Start();
    run.BindBytes(1, key).BindText(2, kStringType).BindBytes(3, value).Step();
    return true;
  } catch (const SqliteError& error) {
    LogFailure("write a string entry", error);
  }
  return false;
}

bool SqliteKeyValueStore::SetInt(std::string_view key, int value) {
  try {
    auto run = connection_->upsert_.Start();
    run.BindBytes(1, key).BindText(2, kIntType).BindInt(3, value).Step();
    return true;
  } catch (const SqliteError& error) {
    LogFailure("write an int entry", error);
  }
  return false;
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
  try {
    auto run = connection_->exists_.Start();
    return run.BindBytes(1, key).Step();
  } catch (const SqliteError& error) {
    LogFailure("look up a key", error);
  }
  return false;
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
  try {
    auto run = connection_->delete_.Start();
    run.BindBytes(1, key).Step();
  } catch (const SqliteError& error) {
    LogFailure("delete an entry", error);
  }
}

void SqliteKeyValueStore::DeleteAll() {
  try {
    connection_->deleteAll_.Start().Step();
  } catch (const SqliteError& error) {
    LogFailure("delete all entries", error);
  }
}

}  // namespace engine
