#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A prepared statement, compiled once and run many times with bound parameters.
class SqliteStatement {
 public:
  // One execution. Ending it resets the statement, so a finished read never keeps a transaction open.
  class Run {
   public:
    explicit Run(SqliteStatement& statement) : statement_(statement) {}
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Bytes are bound as a blob, so embedded NULs and any encoding come back unchanged.
    Run& BindBytes(int index, std::string_view bytes);
    Run& BindText(int index, std::string_view text);
    Run& BindInt(int index, int value);

    // True while a result row is ready; false once the statement is done. Throws SqliteError.
    bool Step();
    int ColumnInt(int index) const;
    std::string ColumnBytes(int index) const;

   private:
    SqliteStatement& statement_;
  };

  SqliteStatement(sqlite3* db, std::string_view sql);  // throws SqliteError
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  Run Start() { return Run(*this); }

 private:
  void Check(int result) const;

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
