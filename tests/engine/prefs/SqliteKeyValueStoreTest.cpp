#include "engine/prefs/SqliteKeyValueStore.h"
#include "support/ConsoleLines.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>


namespace engine {
namespace {

using namespace std::string_literals;

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SqliteKeyValueStoreTest : public testing::Test {
 protected:
  std::vector<std::filesystem::path> MovedAside() const {
    std::vector<std::filesystem::path> result;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
      if (name.starts_with("prefs.sqlite3.corrupt-") && !companion) result.push_back(entry.path());
    }
    return result;
  }

  test_support::TemporaryFolder folder_;
  const std::filesystem::path file_ = folder_.path() / "prefs.sqlite3";
  test_support::ConsoleLines log_;
};

TEST_F(SqliteKeyValueStoreTest, ReopeningKeepsEveryEntry) {
  {
    const auto store = SqliteKeyValueStore::Open(file_);
    store->SetString("name", "it's \"quoted\"\0 and binary \xff"s);
    store->SetInt("Level_Unlocked_2", 1);
    store->SetString("replaced", "old");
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
  SqliteKeyValueStore::Open(nested)->SetInt("k", 1);
  EXPECT_EQ(SqliteKeyValueStore::Open(nested)->GetInt("k"), 1);
}

TEST_F(SqliteKeyValueStoreTest, GarbageFileIsMovedAsideKeptAndReported) {
  const std::string garbage = "these bytes were never a database\n";
  WriteFile(file_, garbage);
  WriteFile(file_.string() + "-wal", "stray log");

  const auto store = SqliteKeyValueStore::Open(file_);
  store->SetInt("fresh", 1);
  EXPECT_EQ(store->GetInt("fresh"), 1);

  const auto moved = MovedAside();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadFile(moved[0]), garbage);
  EXPECT_EQ(ReadFile(moved[0].string() + "-wal"), "stray log");
  const auto errors = log_.Of(LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(file_.string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(moved[0].string()), std::string::npos) << errors[0];
}

// A file with a sound header but damaged pages opens without complaint; only reading it shows the damage.
TEST_F(SqliteKeyValueStoreTest, DamagedDatabaseIsMovedAside) {
  {
    const auto store = SqliteKeyValueStore::Open(file_);
    for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  std::string bytes = ReadFile(file_);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
  WriteFile(file_, bytes);

  const auto store = SqliteKeyValueStore::Open(file_);
  EXPECT_FALSE(store->HasKey("key1"));
  EXPECT_EQ(MovedAside().size(), 1u);
  EXPECT_EQ(log_.Of(LogType::Error).size(), 1u);
}

TEST_F(SqliteKeyValueStoreTest, RepeatedMovesNeverOverwriteAnEarlierOne) {
  for (const std::string garbage : {"first garbage", "second garbage", "third garbage"}) {
    WriteFile(file_, garbage);
    SqliteKeyValueStore::Open(file_);
  }
  std::vector<std::string> kept;
  for (const auto& moved : MovedAside()) kept.push_back(ReadFile(moved));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first garbage", "second garbage", "third garbage"}));
}

TEST_F(SqliteKeyValueStoreTest, FileInAnotherFormatIsMovedAside) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE entries (name TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  SqliteKeyValueStore::Open(file_)->SetInt("k", 1);
  EXPECT_EQ(MovedAside().size(), 1u);
  EXPECT_EQ(SqliteKeyValueStore::Open(file_)->GetInt("k"), 1);
}

}  // namespace
}  // namespace engine
