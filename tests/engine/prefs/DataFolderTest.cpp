/*
 * Runs DataFolder::Resolve against a table of command lines and environment variables and checks
 * both the path it picks and that the folder exists afterwards. The variables reach it through a
 * lookup function built by EnvironmentOf, so a case does not depend on the environment of the test
 * process. A last test covers the lookup that finds nothing, which must throw.
 */
#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>

#include <map>

#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using test_support::TemporaryFolder;

struct Case {
  std::string name;
  std::optional<std::string> commandLine;  // relative to the temporary folder
  // std::less<> lets the lookup search with a string_view without building a string.
  std::map<std::string, std::string, std::less<>> variables;
  std::string expected;  // relative to the temporary folder
};

// A command line path is used as it stands, while "@/xdg" gives xdg/arena. An empty or relative
// XDG_DATA_HOME counts as unset.
const Case kCases[] = {
    {"command line wins", "given", {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}}, "given"},
    {"XDG data home", std::nullopt, {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}}, "xdg/arena"},
    {"home when XDG is unset", std::nullopt, {{"HOME", "@/home"}}, "home/.local/share/arena"},
    {"home when XDG is empty", std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "@/home"}}, "home/.local/share/arena"},
    {"home when XDG is relative", std::nullopt, {{"XDG_DATA_HOME", "xdg"}, {"HOME", "@/home"}},
     "home/.local/share/arena"},
};

// "@" in a variable stands for the temporary folder, so every case runs in a clean place.
DataFolder::Environment EnvironmentOf(const Case& c, const std::filesystem::path& root) {
  // The case is held by reference and must outlive the lookup; the root is copied.
  return [&c, root](std::string_view name) -> std::optional<std::string> {
    const auto it = c.variables.find(name);
    if (it == c.variables.end()) return std::nullopt;
    std::string value = it->second;
    if (value.starts_with('@')) value = root.string() + value.substr(1);
    return value;
  };
}

TEST(DataFolderTest, ResolvesAndCreatesTheFolder) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case, so a directory left by an earlier one cannot satisfy the check
    // below.
    TemporaryFolder root;
    std::optional<std::filesystem::path> commandLine;
    if (c.commandLine) commandLine = root.path() / *c.commandLine;

    const auto folder = DataFolder::Resolve(commandLine, EnvironmentOf(c, root.path()));

    EXPECT_EQ(folder, root.path() / c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
  }
}

TEST(DataFolderTest, NoHomeAndNoXdgIsAnError) {
  const auto nothing = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
  EXPECT_THROW(DataFolder::Resolve(std::nullopt, nothing), std::runtime_error);
}

}  // namespace
}  // namespace engine
