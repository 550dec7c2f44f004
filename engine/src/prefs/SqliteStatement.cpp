/*
 * Prepares a statement once and executes it through short-lived Run objects that bind, step and
 * read columns. All Runs of a statement share its one handle, so one must end before the next
 * starts. Parameters count from 1, columns from 0.
 */
#include "SqliteStatement.h"

#include <sqlite3.h>

#include "SqliteError.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  // The explicit length means the view needs no terminating NUL.
  Check(sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_,
                           nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Check(int result) const {
  if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(db_));
}

SqliteStatement::Run::~Run() {
  // The result of the reset is ignored: it only repeats a failure that Step has already thrown.
  sqlite3_reset(statement_.statement_);
  sqlite3_clear_bindings(statement_.statement_);
}

// SQLITE_STATIC keeps the caller's pointer without copying, so the bytes must stay alive until the
// Run ends or the parameter is bound again.
SqliteStatement::Run& SqliteStatement::Run::BindBytes(int index, std::string_view bytes) {
  // An empty view may carry no pointer, which SQLite would bind as NULL rather than as an empty blob.
  statement_.Check(bytes.empty() ? sqlite3_bind_zeroblob(statement_.statement_, index, 0)
                                 : sqlite3_bind_blob64(statement_.statement_, index, bytes.data(), bytes.size(),
                                                       SQLITE_STATIC));
  return *this;
}

SqliteStatement::Run& SqliteStatement::Run::BindText(int index, std::string_view text) {
  statement_.Check(sqlite3_bind_text64(statement_.statement_, index, text.data(), text.size(), SQLITE_STATIC,
                                       SQLITE_UTF8));
  return *this;
}

SqliteStatement::Run& SqliteStatement::Run::BindInt(int index, int value) {
  statement_.Check(sqlite3_bind_int(statement_.statement_, index, value));
  return *this;
}

bool SqliteStatement::Run::Step() {
  const int result = sqlite3_step(statement_.statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  throw SqliteError(result, sqlite3_errmsg(statement_.db_));
}

int SqliteStatement::Run::ColumnInt(int index) const { return sqlite3_column_int(statement_.statement_, index); }

std::string SqliteStatement::Run::ColumnBytes(int index) const {
  // The blob is fetched before its size, since fetching may convert the value. SQLite gives a null
  // pointer for a zero-length blob, so NULL and empty both become an empty string.
  const void* data = sqlite3_column_blob(statement_.statement_, index);
  const int size = sqlite3_column_bytes(statement_.statement_, index);
  return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}

}  // namespace engine
