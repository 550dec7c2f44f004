/*
 * Owns one SQLite connection and turns failed calls into SqliteError. Execute hands its text to
 * sqlite3_exec, while the query methods prepare a SqliteStatement, run it once and return copies
 * of the first column.
 */
#include "SqliteDatabase.h"

#include <sqlite3.h>

#include <string>

#include "SqliteError.h"
#include "SqliteStatement.h"

namespace engine {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Access access) {
  // Without the create flag a missing file is an error, so a read-only open does not make one.
  const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int result = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
  if (result != SQLITE_OK) {
    // SQLite hands back a connection even when opening fails, to carry the message.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
    // The destructor does not run when a constructor throws, so the connection is closed here,
    // after its message has been copied.
    sqlite3_close(db_);
    throw SqliteError(result, message);
  }
  sqlite3_extended_result_codes(db_, 1);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::Execute(std::string_view sql) {
  const std::string text(sql);
  char* error = nullptr;
  const int result = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
  if (result != SQLITE_OK) {
    const std::string message = error ? error : sqlite3_errstr(result);
    sqlite3_free(error);
    throw SqliteError(result, message);
  }
}

std::string SqliteDatabase::QueryText(std::string_view sql) {
  SqliteStatement statement(db_, sql);
  auto run = statement.Start();
  // No row and an empty value both give an empty string.
  return run.Step() ? run.ColumnBytes(0) : std::string();
}

std::vector<std::string> SqliteDatabase::QueryColumn(std::string_view sql) {
  SqliteStatement statement(db_, sql);
  auto run = statement.Start();
  std::vector<std::string> values;
  while (run.Step()) values.push_back(run.ColumnBytes(0));
  return values;
}

}  // namespace engine
