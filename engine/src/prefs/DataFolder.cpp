/*
 * Picks the folder for the user's data and creates it. The command-line folder wins, then
 * XDG_DATA_HOME, then HOME, with variables read through a function the caller passes in.
 */
#include "engine/prefs/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kApplicationFolder = "arena";

std::filesystem::path Locate(const std::optional<std::filesystem::path>& commandLineFolder,
                             const DataFolder::Environment& environment) {
  if (commandLineFolder) return *commandLineFolder;
  // An empty or relative value is skipped and HOME is tried next; /data gives /data/arena.
  if (const auto xdg = environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
    return std::filesystem::path(*xdg) / kApplicationFolder;
  }
  if (const auto home = environment("HOME"); home && !home->empty()) {
    return std::filesystem::path(*home) / ".local" / "share" / kApplicationFolder;
  }
  throw std::runtime_error("Cannot tell where to keep the user's data: set HOME or XDG_DATA_HOME, or pass --data-dir.");
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& commandLineFolder,
                                          const Environment& environment) {
  std::filesystem::path folder = Locate(commandLineFolder, environment);
  // Creates missing parents too, and accepts a folder that already exists.
  std::filesystem::create_directories(folder);
  return folder;
}

std::optional<std::string> DataFolder::ProcessEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  // A variable that is set but empty comes back as an empty string, not as nullopt.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace engine
