// An important change of one int in a 100-key prefs container, which serialises the whole
// container and commits it to the SQLite store, beside one upsert of a text of the same length
// through SQLite directly, with the same file settings and statement: the container adds its
// change test and the JSON writing.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "RatioReporter.h"
#include "Runtime/Modules/Engine/Prefs/EnginePrefsContainer.h"
#include "engine/prefs/MemoryKeyValueStore.h"
#include "engine/prefs/SqliteKeyValueStore.h"
#include "support/TemporaryFolder.h"

namespace {

using brenwick5::VorlenGames::EngineModules::EnginePrefsContainer;
using test_support::TemporaryFolder;

constexpr int kKeys = 100;
// Two values of one width, so every set is a change and the text keeps its length.
constexpr int kValueA = 1'000'000;
constexpr int kValueB = 2'000'000;

std::string KeyOf(int index) { return "key-" + std::to_string(100 + index); }

void Fill(EnginePrefsContainer& container) {
  for (int i = 0; i < kKeys; ++i) container.SetInt(KeyOf(i), kValueA + i, false);
  container.Save();
}

// The container text that the benchmark writes, for the baseline's value.
std::string ContainerText(int middleValue) {
  engine::MemoryKeyValueStore store;
  EnginePrefsContainer container("json-data", store);
  Fill(container);
  container.SetInt(KeyOf(kKeys / 2), middleValue, true);
  return *store.GetString("json-data");
}

void BM_SetIntImportant(benchmark::State& state) {
  TemporaryFolder folder;
  const auto store = engine::SqliteKeyValueStore::Open(folder.path() / "prefs.sqlite3");
  EnginePrefsContainer container("json-data", *store);
  Fill(container);
  const std::string key = KeyOf(kKeys / 2);
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    benchmark::DoNotOptimize(container.SetInt(key, flip ? kValueA : kValueB, true));
  }
}

void Execute(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
}

void BM_SqliteUpsertBaseline(benchmark::State& state) {
  TemporaryFolder folder;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((folder.path() / "baseline.sqlite3").c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    throw std::runtime_error("cannot open the baseline store");
  }
  sqlite3_busy_timeout(db, 2000);
  Execute(db, "PRAGMA journal_mode = WAL");
  Execute(db, "PRAGMA synchronous = NORMAL");
  Execute(db,
          "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY NOT NULL, "
          "type TEXT NOT NULL CHECK (type IN ('string', 'int')), value NOT NULL) WITHOUT ROWID");
  sqlite3_stmt* upsert = nullptr;
  const char* sql =
      "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
  sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);

  const std::string texts[2] = {ContainerText(kValueA), ContainerText(kValueB)};
  const std::string key = "json-data";
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const std::string& text = texts[flip ? 0 : 1];
    sqlite3_bind_blob64(upsert, 1, key.data(), key.size(), SQLITE_STATIC);
    sqlite3_bind_text64(upsert, 2, "string", 6, SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_blob64(upsert, 3, text.data(), text.size(), SQLITE_STATIC);
    benchmark::DoNotOptimize(sqlite3_step(upsert));
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
  }
  state.counters["text_bytes"] = static_cast<double>(texts[0].size());
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}

// Side by side, so that a change in machine load hits both halves of the ratio alike.
BENCHMARK(BM_SetIntImportant);
BENCHMARK(BM_SqliteUpsertBaseline);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_SetIntImportant", "BM_SqliteUpsertBaseline", 1.3}});
}
