/*
 * Exercises the prefs module over an in-memory store, a store that can refuse writes, and a real
 * SQLite file. Values set through the module live in a container in memory, and a write puts the
 * whole container into the store as one JSON text. The tests therefore look from both sides:
 * getters show what memory holds, while the raw store entry or a second module over the same store
 * shows what was really written. Important sets, unimportant sets and explicit saves differ in
 * when that write happens and in what the set answers.
 */
#include "Runtime/Modules/Engine/Prefs/EnginePrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/prefs/MemoryKeyValueStore.h"
#include "engine/prefs/SqliteKeyValueStore.h"
#include "support/ConsoleLines.h"
#include "support/TemporaryFolder.h"

namespace {

namespace I = brenwick5::VorlenGames::Interfaces;
namespace Support = brenwick5::VorlenGames::Support;
using brenwick5::VorlenGames::EngineModules::EnginePrefs;
using test_support::ConsoleLines;

class EnginePrefsTest : public testing::Test {
 protected:
  // Reads the raw text past the module, so a change that is still only in memory does not show
  // here.
  std::optional<std::string> Stored(std::string_view key = "json-data") const { return store.GetString(key); }

  // A new prefs module over the same store: what the next start of the program sees.
  EnginePrefs& Restart() {
    // Each call replaces the previous restarted module, so a reference from an earlier call is
    // dead afterwards. The original module stays alive with its own values in memory.
    restarted = std::make_unique<EnginePrefs>(store);
    return *restarted;
  }

  // Declared before the modules because they work on it and must be destroyed first.
  engine::MemoryKeyValueStore store;
  EnginePrefs prefs{store};
  std::unique_ptr<EnginePrefs> restarted;
};

TEST_F(EnginePrefsTest, AFreshInstallHasNoContainerEntry) {
  EXPECT_FALSE(prefs.HasKey("sound"));
  EXPECT_TRUE(prefs.GetBool("sound", true));
  EXPECT_FALSE(store.HasKey("json-data"));
}

// The exact text matters, including its order: keys appear in the order in which they were first
// set, not sorted.
TEST_F(EnginePrefsTest, TheWorkedExampleIsStoredByteForByte) {
  EXPECT_TRUE(prefs.SetBool("sound", true, true));
  EXPECT_TRUE(prefs.SetInt("recordKill", 12, true));
  EXPECT_TRUE(prefs.SetInt("killscore", 12, true));
  EXPECT_EQ(Stored(), R"({"sound":true,"recordKill":12,"killscore":12})");
}

TEST_F(EnginePrefsTest, TextsAndObjectsAreStoredAsBase64) {
  prefs.SetString("s", "abc", false);
  prefs.SetObject("language", 30, false);
  prefs.SetObject("tags", std::vector<std::string>{"a", "b"}, false);
  prefs.SetFloat("f", 0.5f, false);
  prefs.Save();
  // Objects go through JSON first and then Base64: 30 becomes the text 30 and then MzA=. The float
  // stays a plain JSON number.
  EXPECT_EQ(Stored(), R"({"s":"YWJj","language":"MzA=","tags":"WyJhIiwiYiJd","f":0.5})");

  EnginePrefs& next = Restart();
  EXPECT_EQ(next.GetString("s", ""), "abc");
  EXPECT_EQ(next.GetObject("language", 0), 30);
  EXPECT_EQ(next.GetObject("tags", std::vector<std::string>{}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(next.GetFloat("f", 0.0f), 0.5f);
}

TEST_F(EnginePrefsTest, AnImportantSetWritesOnlyWhenTheValueChanged) {
  // Setting false on an absent key is a change, although false might look like the value it
  // already had.
  EXPECT_TRUE(prefs.SetBool("sound", false, true));
  EXPECT_EQ(Stored(), R"({"sound":false})");
  // Removing the entry behind the module's back makes a needless second write visible: the entry
  // would reappear.
  store.DeleteKey("json-data");
  EXPECT_FALSE(prefs.SetBool("sound", false, true));
  EXPECT_FALSE(store.HasKey("json-data"));
}

TEST_F(EnginePrefsTest, AnUnimportantChangeWaitsForTheNextWrite) {
  // The answer is false although the value changed, because an unimportant set writes nothing
  // itself.
  EXPECT_FALSE(prefs.SetInt("recordKill", 12, false));
  EXPECT_FALSE(store.HasKey("json-data"));
  EXPECT_EQ(prefs.GetInt("recordKill", 0), 12);
  prefs.Save();
  EXPECT_EQ(Stored(), R"({"recordKill":12})");

  EXPECT_FALSE(prefs.SetInt("a", 1, false));
  // An important set writes the whole container, so the waiting value of a goes out together with
  // b.
  EXPECT_TRUE(prefs.SetInt("b", 2, true));
  EXPECT_EQ(Stored(), R"({"recordKill":12,"a":1,"b":2})");
}

TEST_F(EnginePrefsTest, AnIntLoadedBackCountsAsChangedOnceWhenSetAgain) {
  store.SetString("json-data", R"({"recordKill":12})");
  EXPECT_EQ(prefs.GetInt("recordKill", 5), 12);
  // Setting the 12 that was just loaded still counts as a change and is written. Only the second
  // identical set is recognised as unchanged, unlike the bools and texts in the next test.
  EXPECT_TRUE(prefs.SetInt("recordKill", 12, true));
  EXPECT_FALSE(prefs.SetInt("recordKill", 12, true));
}

TEST_F(EnginePrefsTest, LoadedBoolsTextsAndCloseFloatsAreNoChange) {
  store.SetString("json-data", R"({"b":true,"s":"YWJj","f":0.5})");
  EXPECT_FALSE(prefs.SetBool("b", true, true));
  EXPECT_FALSE(prefs.SetString("s", "abc", true));
  // Floats are compared with a tolerance: a difference of 0.0000005 is no change, while 0.002 is
  // one.
  EXPECT_FALSE(prefs.SetFloat("f", 0.5000005f, true));
  EXPECT_TRUE(prefs.SetFloat("f", 0.502f, true));
}

TEST_F(EnginePrefsTest, DeletionsReachTheStoreOnlyWithTheNextWrite) {
  prefs.SetBool("sound", true, true);
  prefs.SetInt("recordKill", 3, true);
  prefs.DeleteKey("sound");
  EXPECT_FALSE(prefs.HasKey("sound"));
  // The restarted module reads the store, where the entry from before the deletion is still in
  // place.
  EXPECT_TRUE(Restart().HasKey("sound"));

  prefs.DeleteAll();
  prefs.Save();
  // Deleting everything leaves an empty object in the store after the save; the entry itself is
  // not removed.
  EXPECT_EQ(Stored(), "{}");
}

TEST_F(EnginePrefsTest, TheModuleIsItsDefaultContainer) {
  EXPECT_EQ(&prefs["json-data"], &prefs["json-data"]);
  // Values pass in both directions between the module's own methods and the container of the
  // default name, so the two cannot drift apart.
  prefs["json-data"].SetInt("n", 4, false);
  EXPECT_EQ(prefs.GetInt("n", 0), 4);
  prefs.SetInt("m", 5, false);
  EXPECT_EQ(prefs["json-data"].GetInt("m", 0), 5);
}

TEST_F(EnginePrefsTest, EachContainerHasItsOwnEntry) {
  prefs["a"].SetInt("n", 1, true);
  prefs["b"].SetInt("n", 2, true);
  EXPECT_EQ(Stored("a"), R"({"n":1})");
  EXPECT_EQ(Stored("b"), R"({"n":2})");
  EXPECT_FALSE(store.HasKey("json-data"));
}

TEST_F(EnginePrefsTest, AContainerIsReadOnceWhenFirstAskedFor) {
  store.SetString("json-data", R"({"n":1})");
  EXPECT_EQ(prefs.GetInt("n", 0), 1);
  // The first getter has already loaded the container, so this later text is never seen. The write
  // below replaces it as a whole, which is why the key other is gone from the result.
  store.SetString("json-data", R"({"n":2,"other":true})");
  EXPECT_EQ(prefs.GetInt("n", 0), 1);
  prefs.SetInt("n", 3, true);
  EXPECT_EQ(Stored(), R"({"n":3})");
}

TEST_F(EnginePrefsTest, AnAbsentTextIsTheDefaultAsGiven) {
  // A default skips the decoding that stored texts go through: a lone x is not valid Base64 and
  // could not come back that way.
  EXPECT_EQ(prefs.GetString("k", "x"), "x");
  EXPECT_EQ(prefs.GetObject("k", I::LanguageType::German), I::LanguageType::German);
}

TEST_F(EnginePrefsTest, AnEmptyTextIsStoredEmptyWithTheEncodersErrorLine) {
  ConsoleLines console;
  EXPECT_TRUE(prefs.SetString("s", "", true));
  EXPECT_EQ(Stored(), R"({"s":""})");
  // A stored empty text counts as present, so the default x is not used.
  EXPECT_EQ(prefs.GetString("s", "x"), "");
  EXPECT_EQ(console.lines.size(), 1u);
  // The set encodes its text even when nothing changes, so a second line is logged although the
  // answer is false.
  EXPECT_FALSE(prefs.SetString("s", "", true));
  EXPECT_EQ(console.lines.size(), 2u);
}

TEST_F(EnginePrefsTest, ReadingAValueWithTheWrongKindOfGetterThrows) {
  // One number, one null and one text that GetObject cannot turn into an int. For the last two the
  // exception type is left open; a number read as text or object must give a FormatException.
  store.SetString("json-data", R"({"n":12,"e":null,"j":"bm90IGpzb24="})");
  EXPECT_THROW(prefs.GetString("n", ""), Support::FormatException);
  EXPECT_THROW(prefs.GetObject("n", 0), Support::FormatException);
  EXPECT_ANY_THROW(prefs.GetObject("e", 0));
  EXPECT_ANY_THROW(prefs.GetObject("j", 0));
}

TEST_F(EnginePrefsTest, NaNAndInfinitiesSurviveARestart) {
  ConsoleLines console;
  // JSON has no number form for these three values, so they are stored as texts and the float
  // getter has to turn them back. They are set as unimportant and reach the store with the
  // important int below.
  prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN(), false);
  prefs.SetFloat("inf", std::numeric_limits<float>::infinity(), false);
  prefs.SetFloat("-inf", -std::numeric_limits<float>::infinity(), false);
  prefs.SetInt("kept", 7, true);
  EXPECT_EQ(Stored(), R"({"nan":"NaN","inf":"Infinity","-inf":"-Infinity","kept":7})");

  EnginePrefs& next = Restart();
  // NaN is unequal even to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(next.GetFloat("nan", 0.0f)));
  EXPECT_EQ(next.GetFloat("inf", 0.0f), std::numeric_limits<float>::infinity());
  EXPECT_EQ(next.GetFloat("-inf", 0.0f), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(next.GetInt("kept", 0), 7);
  EXPECT_TRUE(console.lines.empty());
}

// One stored text and whether loading must treat it as unreadable; the name becomes part of the
// test name.
struct StoredText {
  const char* name;
  std::string text;
  bool unreadable;
};

// GoogleTest finds this by argument type and prints the short name instead of the members, whose
// text can hold raw bytes or more than 40,000 characters.
void PrintTo(const StoredText& stored, std::ostream* out) { *out << stored.name; }

class StoredContainerText : public testing::TestWithParam<StoredText> {};

TEST_P(StoredContainerText, ThatCannotBeReadStartsEmptyAndIsKeptAside) {
  engine::MemoryKeyValueStore store;
  store.SetString("json-data", GetParam().text);
  ConsoleLines console;
  EnginePrefs prefs(store);
  // This first access loads the container. It comes after the console capture has begun, so the
  // lines logged by the load are seen.
  EXPECT_FALSE(prefs.HasKey("a"));

  std::vector<engine::LogType> types;
  for (const auto& line : console.lines) types.push_back(line.type);
  if (GetParam().unreadable) {
    EXPECT_EQ(store.GetString("json-data.unreadable"), GetParam().text);
    // The order counts too: one plain log line, then the error that names the copy.
    ASSERT_EQ(types, (std::vector<engine::LogType>{engine::LogType::Log, engine::LogType::Error}));
    EXPECT_TRUE(console.lines.back().text.find("json-data.unreadable") != std::string::npos);
  } else {
    EXPECT_FALSE(store.HasKey("json-data.unreadable"));
    EXPECT_TRUE(types.empty());
  }

  // The next write replaces the stored text; the copy stays.
  prefs.SetInt("a", 1, true);
  EXPECT_EQ(store.GetString("json-data"), R"({"a":1})");
  EXPECT_EQ(store.HasKey("json-data.unreadable"), GetParam().unreadable);
}

// Empty text, null and an empty object all mean an empty container. An array or a number is valid
// JSON but not an object, so it counts as unreadable, as does very deep nesting. The malformed
// text contains an a, which must not leak through from a partial parse.
INSTANTIATE_TEST_SUITE_P(Texts, StoredContainerText,
                         testing::Values(StoredText{"Empty", "", false}, StoredText{"Null", "null", false},
                                         StoredText{"EmptyObject", "{}", false},
                                         StoredText{"Malformed", R"({"a":1)", true},
                                         StoredText{"Array", "[1,2]", true}, StoredText{"Number", "12", true},
                                         StoredText{"Garbage", "\x01\xFFgarbage", true},
                                         StoredText{"NestedTwentyThousandLevels",
                                                    "{\"a\":" + std::string(20'000, '[') + std::string(20'000, ']') + "}",
                                                    true}),
                         [](const testing::TestParamInfo<StoredText>& info) { return std::string(info.param.name); });

// Each unreadable text found at a start is kept: a later one never replaces an earlier copy, and
// the same text found again is not copied twice.
TEST(UnreadableContainerText, EveryDifferentTextIsKeptUnderItsOwnName) {
  engine::MemoryKeyValueStore store;
  ConsoleLines console;
  for (const char* text : {"first", "second", "second", "third"}) {
    store.SetString("json-data", text);
    // A temporary module stands for one start, and the getter makes it load the container. The
    // four starts leave three copies: first gets the plain name, second gets -2, its repeat adds
    // nothing, and third gets -3.
    EnginePrefs(store).GetBool("a", false);
  }
  EXPECT_EQ(store.GetString("json-data.unreadable"), "first");
  EXPECT_EQ(store.GetString("json-data.unreadable-2"), "second");
  EXPECT_EQ(store.GetString("json-data.unreadable-3"), "third");
  EXPECT_FALSE(store.HasKey("json-data.unreadable-4"));
  const auto errors = console.Of(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 4u);
  // The third start found the repeated text. It still logs an error, and that error names the
  // existing copy; the full stop in the search text rules out a longer number.
  EXPECT_NE(errors[2].find("json-data.unreadable-2."), std::string::npos) << errors[2];
}

// A store that refuses writes on demand, as a full disk or a held lock would.
class FailingStore final : public engine::KeyValueStore {
 public:
  std::optional<std::string> GetString(std::string_view key) const override { return entries.GetString(key); }
  std::optional<int> GetInt(std::string_view key) const override { return entries.GetInt(key); }
  bool SetString(std::string_view key, std::string_view value) override {
    // A refused write answers false and leaves the earlier entry untouched; reads and deletions
    // keep working.
    return !failWrites && entries.SetString(key, value);
  }
  bool SetInt(std::string_view key, int value) override { return !failWrites && entries.SetInt(key, value); }
  bool HasKey(std::string_view key) const override { return entries.HasKey(key); }
  void DeleteKey(std::string_view key) override { entries.DeleteKey(key); }
  void DeleteAll() override { entries.DeleteAll(); }
  void Save() override {}

  bool failWrites = false;

 private:
  engine::MemoryKeyValueStore entries;
};

class FailedWriteTest : public testing::Test {
 protected:
  FailingStore store;
  EnginePrefs prefs{store};
  ConsoleLines console;
};

TEST_F(FailedWriteTest, AnImportantSetThatCouldNotBeWrittenAnswersFalseAndLogs) {
  store.failWrites = true;
  EXPECT_FALSE(prefs.SetBool("sound", false, true));
  // The default is true, so getting false shows that the failed write did not undo the change in
  // memory.
  EXPECT_FALSE(prefs.GetBool("sound", true));
  EXPECT_FALSE(store.HasKey("json-data"));
  const auto errors = console.Of(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("json-data could not be written"), std::string::npos) << errors[0];
}

// The value stays marked unwritten: the next important set writes it even when that set changes
// nothing itself, and answers whether it changed anything.
TEST_F(FailedWriteTest, TheNextImportantSetWritesWhatAFailedWriteLeftInMemory) {
  store.failWrites = true;
  prefs.SetInt("recordKill", 12, true);
  store.failWrites = false;
  // An unimportant set does not retry the failed write; it only adds its own value to what is
  // waiting.
  EXPECT_FALSE(prefs.SetInt("killscore", 3, false));
  EXPECT_FALSE(store.HasKey("json-data"));
  // Nothing changes here, hence false, yet the pending write is made and carries both values. A
  // false answer therefore does not mean that nothing was written.
  EXPECT_FALSE(prefs.SetInt("recordKill", 12, true));
  EXPECT_EQ(store.GetString("json-data"), R"({"recordKill":12,"killscore":3})");
  // Written now, so an unchanged important set is back to writing nothing.
  store.DeleteKey("json-data");
  EXPECT_FALSE(prefs.SetInt("recordKill", 12, true));
  EXPECT_FALSE(store.HasKey("json-data"));
}

TEST_F(FailedWriteTest, SaveWritesWhatAFailedWriteLeftInMemory) {
  store.failWrites = true;
  prefs.SetBool("sound", true, true);
  // Save tries again without a new change and fails too, which gives the second error line.
  prefs.Save();
  EXPECT_EQ(console.Of(engine::LogType::Error).size(), 2u);
  store.failWrites = false;
  prefs.Save();
  EXPECT_EQ(store.GetString("json-data"), R"({"sound":true})");
  EXPECT_TRUE(prefs.SetInt("recordKill", 1, true));
}

// The same with a real store file that another connection holds locked past the busy timeout.
TEST(FailedWriteOnFile, ALockedStoreFileGetsTheValueAtTheNextImportantSet) {
  const test_support::TemporaryFolder folder;
  const auto file = folder.path() / "prefs.sqlite3";
  // The short busy timeout lets the blocked write give up after about 20 milliseconds.
  const auto store = engine::SqliteKeyValueStore::Open(file, std::chrono::milliseconds(20));
  EnginePrefs prefs(*store);
  ConsoleLines console;
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would wait for the first statement
  // that needs one and block nobody yet.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(prefs.SetInt("recordKill", 12, true));
  EXPECT_FALSE(console.Of(engine::LogType::Error).empty());
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  EXPECT_FALSE(prefs.SetInt("recordKill", 12, true));
  // A fresh connection reads the value, so it must have reached the file and not just the module's
  // memory.
  EXPECT_EQ(engine::SqliteKeyValueStore::Open(file)->GetString("json-data"), R"({"recordKill":12})");
}

}  // namespace
