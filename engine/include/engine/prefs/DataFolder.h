#pragma once
// Where the user's data lives: the preference store, analytics lines and anything else kept between runs.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  // Reads one environment variable; absent when it is not set.
  using Environment = std::function<std::optional<std::string>(std::string_view name)>;

  static constexpr std::string_view kStoreFileName = "prefs.sqlite3";

  // The folder given on the command line (--data-dir), else $XDG_DATA_HOME/arena, else
  // $HOME/.local/share/arena; created when missing. An XDG_DATA_HOME that is empty or relative is
  // ignored, as the base-directory rules ask. Throws std::runtime_error when neither variable gives a
  // folder, std::filesystem::filesystem_error when it cannot be created.
  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& commandLineFolder,
                                       const Environment& environment = ProcessEnvironment);

  static std::optional<std::string> ProcessEnvironment(std::string_view name);
};

}  // namespace engine
