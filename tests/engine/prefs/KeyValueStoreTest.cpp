// The same semantics from every store: the in-memory one that tests use must not hide a fault of the
// SQLite one, nor the reverse.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/MemoryKeyValueStore.h"
#include "engine/prefs/SqliteKeyValueStore.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using test_support::TemporaryFolder;

struct StoreKind {
  std::string name;
  // Gets an empty folder to work in; the in-memory kind ignores it.
  std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path& folder)> open;
};

const StoreKind kMemory{"Memory", [](const std::filesystem::path&) { return std::make_unique<MemoryKeyValueStore>(); }};
const StoreKind kSqlite{"Sqlite", [](const std::filesystem::path& folder) -> std::unique_ptr<KeyValueStore> {
                          return SqliteKeyValueStore::Open(folder / "prefs.sqlite3");
                        }};

// GoogleTest finds this by the namespace of StoreKind and prints the name in failure messages
// instead of the raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

// One row: `act` runs on an empty store, then `key` alone is read back through all three getters.
// A missing key and a value of the other type both read as nullopt, and `has` tells the two apart.
struct Case {
  std::string name;
  std::function<void(KeyValueStore&)> act;
  std::string key;
  std::optional<std::string> string;
  std::optional<int> number;
  bool has;
};

// Quotes, a semicolon and a comment mark would change the statement if a store pasted the text
// into its SQL.
const std::string kAwkwardKey = "it's a \"key\"; DROP TABLE entries; --"s;
// The s suffix keeps all three characters; as a plain literal the string would end at the NUL and
// be just "a".
const std::string kNulKey = "a\0b"s;
// Six bytes, among them a NUL and two that never occur in UTF-8, so a store that treats values as
// C strings or checks their encoding would fail.
const std::string kBinaryValue = "\0\xff\xfe'\"\n"s;

// The stored type is part of the entry: the string "5" is not readable as a number, nor the number
// 5 as a string, and the latest set decides the type.
const Case kCases[] = {
    {"missing key", [](KeyValueStore&) {}, "k", std::nullopt, std::nullopt, false},
    {"string reads as string only", [](KeyValueStore& s) { s.SetString("k", "5"); }, "k", "5", std::nullopt, true},
    {"int reads as int only", [](KeyValueStore& s) { s.SetInt("k", 5); }, "k", std::nullopt, 5, true},
    {"int over string changes the type",
     [](KeyValueStore& s) {
       s.SetString("k", "a");
       s.SetInt("k", 7);
     },
     "k", std::nullopt, 7, true},
    {"string over int changes the type",
     [](KeyValueStore& s) {
       s.SetInt("k", 7);
       s.SetString("k", "b");
     },
     "k", "b", std::nullopt, true},
    {"overwrite keeps the last value",
     [](KeyValueStore& s) {
       s.SetString("k", "first");
       s.SetString("k", "second");
     },
     "k", "second", std::nullopt, true},
    {"delete removes the entry",
     [](KeyValueStore& s) {
       s.SetInt("k", 1);
       s.DeleteKey("k");
     },
     "k", std::nullopt, std::nullopt, false},
    {"delete leaves other keys",
     [](KeyValueStore& s) {
       s.SetString("k", "kept");
       s.SetString("other", "gone");
       s.DeleteKey("other");
       // Deleting a key that was never set must neither fail nor touch the others.
       s.DeleteKey("never set");
     },
     "k", "kept", std::nullopt, true},
    {"delete all empties the store",
     [](KeyValueStore& s) {
       s.SetString("k", "a");
       s.SetInt("j", 2);
       s.DeleteAll();
     },
     "j", std::nullopt, std::nullopt, false},
    {"set after delete all",
     [](KeyValueStore& s) {
       s.SetString("k", "a");
       s.DeleteAll();
       s.SetInt("k", 3);
     },
     "k", std::nullopt, 3, true},
    {"keys are case-sensitive", [](KeyValueStore& s) { s.SetInt("Key", 1); }, "key", std::nullopt, std::nullopt, false},
    {"smallest int", [](KeyValueStore& s) { s.SetInt("k", INT_MIN); }, "k", std::nullopt, INT_MIN, true},
    {"largest int", [](KeyValueStore& s) { s.SetInt("k", INT_MAX); }, "k", std::nullopt, INT_MAX, true},
    {"empty key and empty value", [](KeyValueStore& s) { s.SetString("", ""); }, "", "", std::nullopt, true},
    {"quotes and SQL in key and value", [](KeyValueStore& s) { s.SetString(kAwkwardKey, kAwkwardKey); }, kAwkwardKey,
     kAwkwardKey, std::nullopt, true},
    {"NUL and non-UTF-8 bytes in the value", [](KeyValueStore& s) { s.SetString("k", kBinaryValue); }, "k",
     kBinaryValue, std::nullopt, true},
    {"keys differing after a NUL are distinct",
     [](KeyValueStore& s) {
       // A store that cut keys at the NUL would take all three for "a", and the last set would
       // win: kNulKey would then read "prefix" instead of "b".
       s.SetString(kNulKey, "b");
       s.SetString("a\0c"s, "c");
       s.SetString("a", "prefix");
     },
     kNulKey, "b", std::nullopt, true},
};

class KeyValueStoreSemantics : public testing::TestWithParam<StoreKind> {};

TEST_P(KeyValueStoreSemantics, FollowsTheTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Folder and store are new for each row, so no entry carries over from one row to the next.
    TemporaryFolder folder;
    const auto store = GetParam().open(folder.path());
    c.act(*store);
    EXPECT_EQ(store->GetString(c.key), c.string);
    EXPECT_EQ(store->GetInt(c.key), c.number);
    EXPECT_EQ(store->HasKey(c.key), c.has);
  }
}

// Runs the whole table once for each store, under the names Memory and Sqlite.
INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreSemantics, testing::Values(kMemory, kSqlite),
                         [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
