#pragma once
// The key-value store kept in an SQLite file: one row per key, each change committed at once, so a
// killed process keeps everything that was set before it died. Main thread only.

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/prefs/KeyValueStore.h"

namespace engine {

class SqliteKeyValueStore final : public KeyValueStore {
 public:
  // Opens the store in `file`, creating the file and its folders when missing. A file that is not a
  // readable store is moved aside to "<file>.corrupt-<UTC time>" (never deleted), the move is logged as an
  // error naming both paths, and a new store is started in its place; when only the moved file's
  // write-ahead log held the rows, they are read back into the new store. A hot journal left by a crash
  // is rolled back, not taken for damage.
  // Throws std::runtime_error when the file is held busy by another process for longer than
  // `busyTimeout`, when the folder or the file may not be read and written, or when no store can be
  // started at `file` at all; std::filesystem::filesystem_error when the folders cannot be made.
  static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file,
                                                   std::chrono::milliseconds busyTimeout = std::chrono::seconds(2));

  ~SqliteKeyValueStore() override;

  // A failing read finds nothing and a failing write changes nothing (and answers false); both log an
  // error.
  std::optional<std::string> GetString(std::string_view key) const override;
  std::optional<int> GetInt(std::string_view key) const override;
  bool SetString(std::string_view key, std::string_view value) override;
  bool SetInt(std::string_view key, int value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // Nothing to do: every change is already committed when its call returns.
  void Save() override {}

 private:
  class Connection;
  explicit SqliteKeyValueStore(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
};

}  // namespace engine
