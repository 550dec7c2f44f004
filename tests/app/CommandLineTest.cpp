/*
 * Checks arena::ParseCommandLine from both sides: accepted options must land in the matching
 * fields, and refused ones must throw arena::UsageError.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

TEST(CommandLineTest, AcceptsTheDocumentedOptions) {
  const auto o = arena::ParseCommandLine({"--headless", "--seconds", "2.5", "--seed", "42", "--data-dir", "/tmp/x"});
  EXPECT_TRUE(o.headless);
  EXPECT_DOUBLE_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_TRUE(arena::ParseCommandLine({"--help"}).help);
  const auto windowed = arena::ParseCommandLine({"--window", "--mobile"});
  EXPECT_TRUE(windowed.window);
  EXPECT_TRUE(windowed.mobile);
  EXPECT_FALSE(windowed.headless);
  // `--bot` sets headless without `--headless` being given, which is why `--bot` with `--window`
  // is among the refused pairs below.
  const auto bot = arena::ParseCommandLine({"--bot"});
  EXPECT_TRUE(bot.bot);
  EXPECT_TRUE(bot.headless) << "the bot plays headless";
}

TEST(CommandLineTest, RefusesBadArgumentsByName) {
  const std::vector<std::vector<std::string>> bad = {
      {"--seconds"}, {"--seconds", "-1"}, {"--seconds", "nan"}, {"--seconds", "3x"},
      {"--seed", "-4"}, {"--data-dir", ""}, {"--fullscreen"}, {"--headless", "--window"}, {"--bot", "--window"},
  };
  for (const auto& args : bad) {
    try {
      arena::ParseCommandLine(args);
      ADD_FAILURE() << "accepted " << args[0];
    } catch (const arena::UsageError& e) {
      // The message must contain the first argument of the list, so for a conflicting pair the
      // first of the two has to be named.
      EXPECT_NE(std::string(e.what()).find(args[0]), std::string::npos) << e.what();
    }
  }
}
