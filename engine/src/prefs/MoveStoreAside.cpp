/*
 * Renames a store file and its companions to a new base name that carries the UTC time. The
 * presence check comes first, then the choice of name, then the moves.
 */
#include "MoveStoreAside.h"

#include <array>
#include <ctime>
#include <string>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-journal", "-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

std::filesystem::path FreeName(const std::filesystem::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char time[32];
  std::strftime(time, sizeof time, "%Y%m%dT%H%M%SZ", &utc);
  const std::string stem = std::string(".corrupt-") + time;
  std::filesystem::path candidate = WithSuffix(file, stem);
  // When the plain name is taken, the first one tried is "-2". symlink_status does not follow
  // links, so a dangling link also counts as taken.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate)); ++n) {
    candidate = WithSuffix(file, stem + "-" + std::to_string(n));
  }
  return candidate;
}

bool IsPresent(const std::filesystem::path& file) {
  return std::filesystem::exists(std::filesystem::symlink_status(file));
}

void MoveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (IsPresent(from)) std::filesystem::rename(from, to);
}

}  // namespace

std::optional<std::filesystem::path> MoveStoreAside(const std::filesystem::path& file) {
  bool present = IsPresent(file);
  // A companion without its main file is still worth moving.
  for (std::string_view suffix : kCompanionSuffixes) present = present || IsPresent(WithSuffix(file, suffix));
  if (!present) return std::nullopt;
  const std::filesystem::path target = FreeName(file);
  MoveIfPresent(file, target);
  // The suffix must stay last, because SQLite finds a log by appending "-wal" to the main file's
  // name.
  for (std::string_view suffix : kCompanionSuffixes) MoveIfPresent(WithSuffix(file, suffix), WithSuffix(target, suffix));
  return target;
}

}  // namespace engine
