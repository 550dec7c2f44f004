/*
 * Copies entries out of a write-ahead log whose main file is empty or missing. RecoverFromLog
 * builds a ScratchCopy beside the file, opens it read-only, and passes each row to the target
 * store through the setter for its type.
 */
#include "RecoverFromLog.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "SqliteDatabase.h"
#include "SqliteStatement.h"

namespace engine {
namespace {

constexpr std::uint32_t kDefaultPageSize = 4096;

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// A missing file, or one whose size cannot be read, counts as empty instead of throwing.
bool IsNonEmptyFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  return !error && size > 0;
}

// The log's header names the page size (big-endian, bytes 8 to 11); a header that names none sensible
// leaves the default, and SQLite then judges the log itself.
std::uint32_t PageSizeOf(const std::filesystem::path& log) {
  std::ifstream in(log, std::ios::binary);
  std::array<unsigned char, 12> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return kDefaultPageSize;
  // Bytes 0, 0, 16, 0 give 16 << 8, which is 4096.
  const std::uint32_t size = std::uint32_t{header[8]} << 24 | std::uint32_t{header[9]} << 16 |
                             std::uint32_t{header[10]} << 8 | header[11];
  // A power of two has one bit set, so 4096 & 4095 is 0, while 5000 & 4999 is not.
  const bool powerOfTwo = size != 0 && (size & (size - 1)) == 0;
  return powerOfTwo && size >= 512 && size <= 65536 ? size : kDefaultPageSize;
}

// Removes the scratch copy however the reading ends.
class ScratchCopy {
 public:
  explicit ScratchCopy(const std::filesystem::path& file) : main_(WithSuffix(file, ".recovering")) {
    // Leftovers must go first, because copy_file fails when its target exists.
    Remove();
    const std::filesystem::path log = WithSuffix(file, "-wal");
    // The temporary stream is flushed and closed at the end of this statement, before SQLite opens
    // the file.
    std::ofstream(main_, std::ios::binary) << std::string(PageSizeOf(log), '\0');
    std::filesystem::copy_file(log, WithSuffix(main_, "-wal"));
  }
  ~ScratchCopy() { Remove(); }
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;

  const std::filesystem::path& main() const { return main_; }

 private:
  void Remove() const {
    std::error_code ignored;
    // The error_code overload does not throw on a failed removal, which matters because the
    // destructor runs this.
    for (std::string_view suffix : {"", "-wal", "-shm"}) std::filesystem::remove(WithSuffix(main_, suffix), ignored);
  }

  std::filesystem::path main_;
};

}  // namespace

bool HasOnlyItsLog(const std::filesystem::path& file) {
  std::error_code error;
  const bool present = std::filesystem::exists(std::filesystem::symlink_status(file, error));
  return (!present || !IsNonEmptyFile(file)) && IsNonEmptyFile(WithSuffix(file, "-wal"));
}

int RecoverFromLog(const std::filesystem::path& file, KeyValueStore& into) {
  // Declared before the connection and the statement, so it is destroyed after both and the files
  // are removed once SQLite has let go of them.
  const ScratchCopy copy(file);
  int kept = 0;
  SqliteDatabase reader(copy.main(), SqliteDatabase::Access::ReadOnly);
  SqliteStatement select(reader.handle(), "SELECT key, type, value FROM entries");
  auto run = select.Start();
  // If a step throws midway, the entries already written stay in the target.
  while (run.Step()) {
    const std::string key = run.ColumnBytes(0);
    const bool written = run.ColumnBytes(1) == "int" ? into.SetInt(key, run.ColumnInt(2))
                                                      : into.SetString(key, run.ColumnBytes(2));
    if (written) ++kept;
  }
  return kept;
}

}  // namespace engine
