#pragma once

#include <filesystem>

#include "engine/prefs/KeyValueStore.h"

namespace engine {

// Whether the store's main file is empty or missing while its write-ahead log is not: the rows live
// only in the log, and SQLite deletes such a log as soon as any connection, even a read-only one,
// opens (or creates) the file.
bool HasOnlyItsLog(const std::filesystem::path& file);

// Reads the entries of a store that HasOnlyItsLog (already moved aside, so nothing opens it again) into
// `into`. Works on a scratch copy with one blank page in front of the log, which SQLite reads through
// the log, so the files moved aside stay exactly as they were found. Returns how many entries were kept;
// throws SqliteError when the log holds no readable store, std::filesystem::filesystem_error when the
// copy cannot be made.
int RecoverFromLog(const std::filesystem::path& file, KeyValueStore& into);

}  // namespace engine
