#include "engine/prefs/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "MoveStoreAside.h"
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

// Opening only reads the header; a real read finds a file that is not a database or is damaged. The
// check reads without write access: a writing connection would discard a WAL it cannot make sense of,
// and that WAL may hold the latest commits of a store whose main file was damaged.
void CheckReadable(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return;
  SqliteDatabase reader(file, SqliteDatabase::Access::ReadOnly);
  sqlite3_busy_timeout(reader.handle(), 2000);
  const std::string integrity = reader.QueryText("PRAGMA quick_check");
  if (integrity != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + integrity);
}

std::unique_ptr<SqliteDatabase> OpenChecked(const std::filesystem::path& file) {
  CheckReadable(file);
  auto db = std::make_unique<SqliteDatabase>(file, SqliteDatabase::Access::ReadWriteCreate);
  sqlite3_busy_timeout(db->handle(), 2000);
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
  explicit Connection(const std::filesystem::path& file) : db_(OpenChecked(file)) {}

  std::unique_ptr<SqliteDatabase> db_;
  SqliteStatement select_{db_->handle(), "SELECT value FROM entries WHERE key = ?1 AND type = ?2"};
  SqliteStatement exists_{db_->handle(), "SELECT 1 FROM entries WHERE key = ?1"};
  SqliteStatement upsert_{db_->handle(),
                          "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"};
  SqliteStatement delete_{db_->handle(), "DELETE FROM entries WHERE key = ?1"};
  SqliteStatement deleteAll_{db_->handle(), "DELETE FROM entries"};
};

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  try {
    return std::unique_ptr<SqliteKeyValueStore>(new SqliteKeyValueStore(std::make_unique<Connection>(file)));
  } catch (const SqliteError& error) {
    if (error.IsTransient()) {
      throw std::runtime_error("Preference store " + file.string() + " cannot be used now: " + error.what());
    }
    const std::filesystem::path moved = MoveStoreAside(file);
    Debug::LogError("Preference store " + file.string() + " could not be read (" + error.what() + "); moved it to " +
                    moved.string() + " and started a new store.");
  }
  try {
    return std::unique_ptr<SqliteKeyValueStore>(new SqliteKeyValueStore(std::make_unique<Connection>(file)));
  } catch (const SqliteError& error) {
    throw std::runtime_error("Preference store " + file.string() + " cannot be created: " + error.what());
  }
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

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
  try {
    auto run = connection_->upsert_.Start();
    run.BindBytes(1, key).BindText(2, kStringType).BindBytes(3, value).Step();
  } catch (const SqliteError& error) {
    LogFailure("write a string entry", error);
  }
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
  try {
    auto run = connection_->upsert_.Start();
    run.BindBytes(1, key).BindText(2, kIntType).BindInt(3, value).Step();
  } catch (const SqliteError& error) {
    LogFailure("write an int entry", error);
  }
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
