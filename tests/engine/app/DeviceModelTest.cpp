/*
 * Tests reading a device name from a file, with "PC" as the answer when the file is absent or
 * holds nothing but blanks. Each case writes its own file in a shared temporary folder.
 */
#include "engine/app/DeviceModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/TemporaryFolder.h"

namespace engine {
namespace {

struct Case {
  const char* name;
  std::optional<std::string> contents;  // absent: no file
  std::string expected;
};

// Blanks are trimmed at both ends, while those between words stay.
const Case kCases[] = {
    {"firmware name with its line end", "ThinkPad X1 Carbon\n", "ThinkPad X1 Carbon"},
    {"surrounding blanks", "  Desktop Board \t\n", "Desktop Board"},
    {"blank file", " \n", "PC"},
    {"empty file", "", "PC"},
    {"no file", std::nullopt, "PC"},
};

TEST(DeviceModelTest, ReadsTheFirmwareNameOrSaysPC) {
  const test_support::TemporaryFolder folder;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto file = folder.path() / "product_name";
    // Clears the previous case's file; otherwise the "no file" case would read old contents.
    std::filesystem::remove(file);
    if (c.contents) std::ofstream(file) << *c.contents;
    EXPECT_EQ(ReadDeviceModel(file), c.expected);
  }
}

}  // namespace
}  // namespace engine
