#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

// An open SQLite connection. Every failure is a SqliteError.
class SqliteDatabase {
 public:
  enum class Access { ReadOnly, ReadWriteCreate };

  SqliteDatabase(const std::filesystem::path& file, Access access);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs statements that return nothing worth keeping.
  void Execute(std::string_view sql);
  // Runs a statement that returns one text value, such as a pragma's answer.
  std::string QueryText(std::string_view sql);
  // Runs a statement and returns the first column of every row, such as a check's report.
  std::vector<std::string> QueryColumn(std::string_view sql);

  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace engine
