/*
 * Checks that analytics events are appended to a file as one JSON object per line and echoed to
 * the console. A recorder must be initialised before it accepts events, and the console collector
 * shows what it reports otherwise. Tests pass in a fixed clock so whole lines can be compared as
 * text, and a temporary folder so runs do not see each other's files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsRecorder.h"
#include "support/ConsoleLines.h"
#include "support/TemporaryFolder.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using engine::LogType;
using test_support::ConsoleLines;
using test_support::TemporaryFolder;

namespace {

// Splits on newlines, so an unescaped newline inside an event would show up as an extra line. A
// file that cannot be opened gives an empty list.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string FixedTime() { return "2024-05-01T12:00:00Z"; }

TEST(AnalyticsRecorderTest, EachEventIsOneJsonLineAndOneConsoleLine) {
  TemporaryFolder folder;
  ConsoleLines log;
  engine::AnalyticsRecorder analytics(folder.path(), FixedTime);
  analytics.Initialize();
  analytics.DesignEvent("test_event");
  EXPECT_EQ(analytics.file(), folder.path() / "analytics.jsonl");
  // The comparison is on exact text, so the order of the keys counts too: event, id, time.
  EXPECT_THAT(LinesOf(analytics.file()),
              ElementsAre(R"({"event":"initialize","time":"2024-05-01T12:00:00Z"})",
                          R"({"event":"design","id":"test_event","time":"2024-05-01T12:00:00Z"})"));
  EXPECT_THAT(log.Of(LogType::Log), ElementsAre("Analytics: initialised.", "Analytics: design event test_event."));
}

TEST(AnalyticsRecorderTest, LinesAppendAcrossRuns) {
  TemporaryFolder folder;
  ConsoleLines log;
  for (int run = 0; run < 2; ++run) {
    engine::AnalyticsRecorder analytics(folder.path(), FixedTime);
    analytics.Initialize();
    analytics.Initialize();  // once per run
  }
  // Two runs leave one initialize line each. Overwriting the file would leave 1 line, and
  // recording the repeated call would leave 4.
  EXPECT_EQ(LinesOf(folder.path() / "analytics.jsonl").size(), 2u);
}

TEST(AnalyticsRecorderTest, EventsBeforeInitialisationOrWithoutAnIdAreDropped) {
  TemporaryFolder folder;
  ConsoleLines log;
  engine::AnalyticsRecorder analytics(folder.path(), FixedTime);
  analytics.DesignEvent("too_early");
  analytics.Initialize();
  analytics.DesignEvent("");
  // The one line is the initialize event; neither dropped event reaches the file, and each gives a
  // warning instead.
  EXPECT_EQ(LinesOf(analytics.file()).size(), 1u);
  EXPECT_THAT(log.Of(LogType::Warning),
              ElementsAre(HasSubstr("'too_early' sent before initialisation"), HasSubstr("without an id")));
}

TEST(AnalyticsRecorderTest, IdIsEscapedSoEveryLineStaysOneJsonValue) {
  TemporaryFolder folder;
  ConsoleLines log;
  engine::AnalyticsRecorder analytics(folder.path(), FixedTime);
  analytics.Initialize();
  analytics.DesignEvent("quote\" and\nnewline");
  const auto lines = LinesOf(analytics.file());
  // Initialize plus one event makes 2 lines; a raw newline in the id would make 3 and leave the
  // second unparseable.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[1])["id"], "quote\" and\nnewline");
}

TEST(AnalyticsRecorderTest, UnwritableFolderIsReportedOnceAndEventsStillLog) {
  TemporaryFolder folder;
  ConsoleLines log;
  // The subfolder does not exist, so opening the file in it fails.
  engine::AnalyticsRecorder analytics(folder.path() / "missing", FixedTime);
  analytics.Initialize();
  analytics.DesignEvent("a");
  analytics.DesignEvent("b");
  EXPECT_THAT(log.Of(LogType::Error), ElementsAre(HasSubstr("cannot write")));
  // One console line for the initialisation and one each for a and b, although none could be
  // written to the file.
  EXPECT_EQ(log.Of(LogType::Log).size(), 3u);
}

TEST(AnalyticsRecorderTest, UtcTimeIsIso8601) {
  // The real clock differs on each run, so only the shape of the text is checked.
  EXPECT_THAT(engine::AnalyticsRecorder::UtcNow(), ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z"));
}

}  // namespace
