#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Renames a store file that cannot be used, with its journal, WAL and shared-memory companions, to
// "<file>.corrupt-<UTC time>" (plus "-2", "-3"... when that name is taken), so nothing is lost and the
// companions still sit beside their main file. Returns the main file's new name, or nothing when there
// was neither the file nor a companion to move.
std::optional<std::filesystem::path> MoveStoreAside(const std::filesystem::path& file);

}  // namespace engine
