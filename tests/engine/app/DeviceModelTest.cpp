#include "engine/app/DeviceModel.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace engine {
namespace {

struct Case {
  const char* name;
  std::optional<std::string> contents;  // absent: no file
  std::string expected;
};

const Case kCases[] = {
    {"firmware name with its line end", "ThinkPad X1 Carbon\n", "ThinkPad X1 Carbon"},
    {"surrounding blanks", "  Desktop Board \t\n", "Desktop Board"},
    {"blank file", " \n", "PC"},
    {"empty file", "", "PC"},
    {"no file", std::nullopt, "PC"},
};

TEST(DeviceModelTest, ReadsTheFirmwareNameOrSaysPC) {
  std::string pattern = (std::filesystem::temp_directory_path() / "arena-app-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto file = folder / "product_name";
    std::filesystem::remove(file);
    if (c.contents) std::ofstream(file) << *c.contents;
    EXPECT_EQ(ReadDeviceModel(file), c.expected);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
