/*
 * Checks what the engine logger writes to the console, for records published on the aggregator and
 * for direct calls. A table runs each case through the same steps: set the editor flag, build the
 * logger, set the flag again, then log and compare the captured lines. Setting the flag twice
 * separates what the logger fixes when it is built from what it reads for each line. A last test
 * covers the lifetime of its subscription.
 */
#include "Runtime/Modules/Engine/Logger/EngineLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "support/ConsoleLines.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace M = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::EngineModules::EngineLogger;
using engine::LogType;
using test_support::ConsoleLines;
using Line = ConsoleLines::Line;

// An empty type for the calls that take an object as the source; its class name must appear as
// "Sender" in the line.
struct Sender {};

class EngineLoggerTest : public testing::Test {
 protected:
  // Loading the settings asset needs the core types registered first.
  EngineLoggerTest() { M::RegisterCoreModuleTypes(); }

  // The settings asset with EditorLogger off, or a new asset, which has it on.
  std::shared_ptr<M::RuntimeSettings> Settings(bool editorLogger) {
    return editorLogger ? std::make_shared<M::RuntimeSettings>()
                        : engine::Resources::Load<M::RuntimeSettings>("Settings/EditorPhone");
  }
  void SetEditor(bool editor) { world.application().SetIsEditor(editor); }

  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR}};
  std::shared_ptr<C::IEventAggregator> aggregator = std::make_shared<M::EventAggregator>();
};

// Publishes under one fixed source, so expected lines differ only in level, tags and message.
void PublishRecord(C::IEventAggregator& aggregator, C::EventType type, std::string message) {
  aggregator.Publish(M::LoggerSharedEvent("EngineAudio", type, std::move(message)));
}

using LogSteps = std::function<void(C::IEventAggregator&, EngineLogger&)>;

// The first two flags are the editor state while the logger is built and while it logs; the third
// is the EditorLogger switch in the settings. `log` receives both the aggregator and the logger,
// so a case can take either way in, and no expected lines means that the logger stays silent.
struct LineCase {
  const char* name;
  bool editorWhenBuilt;
  bool editorWhenLogging;
  bool editorLogger;
  LogSteps log;
  std::vector<Line> expected;
};

void PrintTo(const LineCase& lineCase, std::ostream* out) { *out << lineCase.name; }

class EngineLoggerLine : public EngineLoggerTest, public testing::WithParamInterface<LineCase> {};

void PauseRecord(C::IEventAggregator& aggregator, EngineLogger&) {
  PublishRecord(aggregator, C::EventType::Message, "Audio pause set to True.");
}
// Goes through the three levels twice, first with a string as the source and then with an object,
// without using the aggregator.
void DirectCalls(C::IEventAggregator&, EngineLogger& logger) {
  logger.Message("Source", "m");
  logger.Warning("Source", "w");
  logger.Error("Source", "e");
  logger.Message(Sender{}, "object m");
  logger.Warning(Sender{}, "object w");
  logger.Error(Sender{}, "object e");
}
LogSteps RecordsOfType(std::vector<C::EventType> types) {
  // Captures the list by value, because the returned function is stored in a table row and runs
  // long after `types` has gone.
  return [types](C::IEventAggregator& aggregator, EngineLogger&) {
    for (const C::EventType type : types) PublishRecord(aggregator, type, "x");
  };
}

const Line kPauseLine{LogType::Log, "EngineAudio: Audio pause set to True."};
// The markup wraps the source only; the colon and the message stay outside it.
const Line kTaggedPauseLine{LogType::Log, "<color=white><b>EngineAudio</b></color>: Audio pause set to True."};

TEST_P(EngineLoggerLine, IsWrittenInTheSdkLineForm) {
  const LineCase& lineCase = GetParam();
  SetEditor(lineCase.editorWhenBuilt);
  EngineLogger logger(aggregator, Settings(lineCase.editorLogger));
  // Must come after the logger is built, or the cases whose two editor flags differ would no
  // longer test anything.
  SetEditor(lineCase.editorWhenLogging);
  // Capturing starts after construction, so only what the case itself logs is compared, by level,
  // text and order.
  ConsoleLines console;
  lineCase.log(*aggregator, logger);
  EXPECT_EQ(console.lines, lineCase.expected);
}

// The switch counts only in the editor. "BuiltInTheEditorKeepsItsTags" has it off but logs outside
// the editor, so the line is written, still with the tags settled at construction. Message and
// Warning records have levels of their own; other types become errors, even Success and a value
// such as 99 outside the enumeration.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineLoggerLine,
    testing::Values(
        LineCase{"PlayerRecord", false, false, true, PauseRecord, {kPauseLine}},
        LineCase{"PlayerIgnoresTheEditorSwitch", false, false, false, PauseRecord, {kPauseLine}},
        LineCase{"EditorTagsTheSource", true, true, true, PauseRecord, {kTaggedPauseLine}},
        LineCase{"EditorSwitchOffDropsRecords", true, true, false, PauseRecord, {}},
        LineCase{"EditorSwitchOffDropsDirectCalls", true, true, false, DirectCalls, {}},
        // The tags are settled when the logger is made; the switch is read for each line.
        LineCase{"BuiltOutsideTheEditorStaysUntagged", false, true, true, PauseRecord, {kPauseLine}},
        LineCase{"BuiltOutsideTheEditorStillHonoursTheSwitch", false, true, false, PauseRecord, {}},
        LineCase{"BuiltInTheEditorKeepsItsTags", true, false, false, PauseRecord, {kTaggedPauseLine}},
        LineCase{"WarningRecord", false, false, true,
                 RecordsOfType({C::EventType::Warning}),
                 {{LogType::Warning, "EngineAudio: x"}}},
        LineCase{"EveryOtherTypeIsAnError", false, false, true,
                 RecordsOfType({C::EventType::Error, C::EventType::Success, C::EventType::Begin,
                                static_cast<C::EventType>(99)}),
                 {{LogType::Error, "EngineAudio: x"},
                  {LogType::Error, "EngineAudio: x"},
                  {LogType::Error, "EngineAudio: x"},
                  {LogType::Error, "EngineAudio: x"}}},
        LineCase{"EmptyMessage", false, false, true,
                 [](C::IEventAggregator& aggregator, EngineLogger&) {
                   PublishRecord(aggregator, C::EventType::Message, "");
                 },
                 {{LogType::Log, "EngineAudio: "}}},
        LineCase{"DirectCallsByLevelAndObjectsByClass", false, false, true, DirectCalls,
                 {{LogType::Log, "Source: m"},
                  {LogType::Warning, "Source: w"},
                  {LogType::Error, "Source: e"},
                  {LogType::Log, "Sender: object m"},
                  {LogType::Warning, "Sender: object w"},
                  {LogType::Error, "Sender: object e"}}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(EngineLoggerTest, PrintsOnlyWhileSubscribedAndReplaysNothing) {
  ConsoleLines console;
  // Published before a logger exists, so nobody prints it, and the logger made next must not
  // receive it afterwards.
  PublishRecord(*aggregator, C::EventType::Message, "before");
  {
    // The inner block limits the logger's life. Its destructor has to end the subscription, or
    // "after" would be printed too or reach a dead object.
    EngineLogger logger(aggregator, Settings(true));
    PublishRecord(*aggregator, C::EventType::Message, "during");
  }
  PublishRecord(*aggregator, C::EventType::Message, "after");
  EXPECT_EQ(console.lines, (std::vector<Line>{{LogType::Log, "EngineAudio: during"}}));
}

}  // namespace
