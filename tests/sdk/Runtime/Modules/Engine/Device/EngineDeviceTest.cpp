/*
 * Checks the engine-backed device modules against a test world: which device type is reported, how
 * cursor changes are announced, and which links are opened. The tests change the world's
 * application or cursor and then ask the module, which was never handed that world but still sees
 * it. Cursor changes and log lines come back through the event aggregator, where recorders collect
 * them. Refused links are counted on the captured console.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Common/TestSupport/EventRecords.h"
#include "Common/TestSupport/LogRecords.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/CursorMasterEvent.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "Runtime/Modules/Engine/Device/EngineDeviceBrowser.h"
#include "Runtime/Modules/Engine/Device/EngineDeviceCursor.h"
#include "Runtime/Modules/Engine/Device/EngineDeviceInfo.h"
#include "support/ConsoleLines.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace M = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::EngineModules::EngineDeviceBrowser;
using brenwick5::VorlenGames::EngineModules::EngineDeviceCursor;
using brenwick5::VorlenGames::EngineModules::EngineDeviceInfo;
using brenwick5::VorlenGames::Interfaces::DeviceType;
using engine::CursorLockMode;
using engine::RuntimePlatform;

class EngineDeviceTest : public testing::Test {
 protected:
  // Registers the core types so that a settings asset can be loaded as RuntimeSettings. The body
  // runs after the members are initialised, so the world already exists by then.
  EngineDeviceTest() { M::RegisterCoreModuleTypes(); }

  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR}};
  std::shared_ptr<C::IEventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  sdk_modules_test::LogRecords log{aggregator};
};

TEST_F(EngineDeviceTest, ThisProgramIsALinuxComputerUnlessItPlaysAPhone) {
  const EngineDeviceInfo info(std::make_shared<M::RuntimeSettings>());
  EXPECT_EQ(info.Type(), DeviceType::Computer_Linux);
  EXPECT_FALSE(info.IsMobile());

  // Set after `info` was made and seen by it at once, so the flag is read on each query rather
  // than stored. It changes only the mobile answer; the type stays Linux.
  world.application().SetIsMobilePlatform(true);  // what --mobile sets
  EXPECT_TRUE(info.IsMobile());
  EXPECT_EQ(info.Type(), DeviceType::Computer_Linux);
}

TEST_F(EngineDeviceTest, InTheEditorTheSettingsNameTheDeviceWhateverTheMachine) {
  const EngineDeviceInfo info(engine::Resources::Load<M::RuntimeSettings>("Settings/EditorPhone"));
  world.application().SetIsEditor(true);
  // Without the editor flag this platform gives Computer_Windows, as the table below shows, so the
  // iPad answer can only come from the settings asset. The flag is also set after `info` was made,
  // so the choice of source happens at the query.
  world.application().SetPlatform(RuntimePlatform::WindowsEditor);
  EXPECT_EQ(info.Type(), DeviceType::Mobile_IPad);
  EXPECT_TRUE(info.IsMobile());
}

// A reported platform and model with the type they must give. The model also serves as the test's
// name, which is why the models use underscores and have to be unique.
struct PlatformCase {
  RuntimePlatform platform;
  const char* model;
  DeviceType type;
};

void PrintTo(const PlatformCase& platformCase, std::ostream* out) { *out << platformCase.model; }

class DeviceTypeOf : public EngineDeviceTest, public testing::WithParamInterface<PlatformCase> {};

TEST_P(DeviceTypeOf, ThePlatformTheEngineReports) {
  // Every row uses the same default settings, so the differing results come from the platform and
  // model. The rows with editor platforms show that such a platform alone does not hand the
  // decision to the settings; the separate editor flag does.
  const EngineDeviceInfo info(std::make_shared<M::RuntimeSettings>());
  world.application().SetPlatform(GetParam().platform);
  world.application().SetDeviceModel(GetParam().model);
  EXPECT_EQ(info.Type(), GetParam().type);
}

// The model matters for IPhonePlayer, where the comparison is case-sensitive: "iPad8_1" is an
// iPad, but "ipad_lower_case" counts as an iPhone. WebGLPlayer maps to no device and gives
// Unknown.
INSTANTIATE_TEST_SUITE_P(
    Platforms, DeviceTypeOf,
    testing::Values(PlatformCase{RuntimePlatform::OSXPlayer, "MacPlayer", DeviceType::Computer_Mac},
                    PlatformCase{RuntimePlatform::OSXEditor, "MacEditor", DeviceType::Computer_Mac},
                    PlatformCase{RuntimePlatform::WindowsPlayer, "WindowsPlayer", DeviceType::Computer_Windows},
                    PlatformCase{RuntimePlatform::WindowsEditor, "WindowsEditor", DeviceType::Computer_Windows},
                    PlatformCase{RuntimePlatform::IPhonePlayer, "iPad8_1", DeviceType::Mobile_IPad},
                    PlatformCase{RuntimePlatform::IPhonePlayer, "iPhone12_1", DeviceType::Mobile_IPhone},
                    PlatformCase{RuntimePlatform::IPhonePlayer, "ipad_lower_case", DeviceType::Mobile_IPhone},
                    PlatformCase{RuntimePlatform::Android, "Android", DeviceType::Mobile_Android},
                    PlatformCase{RuntimePlatform::LinuxPlayer, "LinuxPlayer", DeviceType::Computer_Linux},
                    PlatformCase{RuntimePlatform::LinuxEditor, "LinuxEditor", DeviceType::Computer_Linux},
                    PlatformCase{RuntimePlatform::WebGLPlayer, "Web", DeviceType::Unknown}),
    [](const testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.model); });

TEST_F(EngineDeviceTest, TheCursorKeepsWhatIsSetAndOnlyAnnouncesIt) {
  // These values must be in place before the module is made, because it takes its starting state
  // from the world's cursor.
  world.cursor().SetVisible(false);
  world.cursor().SetLockState(CursorLockMode::Confined);
  EngineDeviceCursor cursor(aggregator);
  EXPECT_FALSE(cursor.CursorVisible());
  EXPECT_EQ(cursor.CursorLock(), CursorLockMode::Confined);

  // Recording starts after construction, so the three records counted below belong to the three
  // setter calls.
  sdk_modules_test::EventRecords<M::CursorMasterEvent> announced(aggregator);
  cursor.SetCursorVisible(true);
  cursor.SetCursorLock(CursorLockMode::Locked);
  // Setting the same lock again still announces it, which makes the third record.
  cursor.SetCursorLock(CursorLockMode::Locked);
  EXPECT_TRUE(cursor.CursorVisible());
  EXPECT_EQ(cursor.CursorLock(), CursorLockMode::Locked);
  ASSERT_EQ(announced.records.size(), 3u);
  EXPECT_TRUE(announced.records[0].cursorVisible);
  // Each event carries the whole cursor state, not just the changed half: the first one has the
  // new visibility with the old lock, Confined.
  EXPECT_EQ(announced.records[0].cursorLockMode, CursorLockMode::Confined);
  EXPECT_TRUE(announced.records[2].cursorVisible);
  EXPECT_EQ(announced.records[2].cursorLockMode, CursorLockMode::Locked);

  EXPECT_TRUE(log.records.empty());
  // The world's cursor still has the values set at the top. The module only keeps and announces
  // its state, so applying it is left to whoever receives the event.
  EXPECT_FALSE(world.cursor().visible());
  EXPECT_EQ(world.cursor().lockState(), CursorLockMode::Confined);
}

TEST_F(EngineDeviceTest, OpenURLLogsEveryLinkAndTheEngineOpensOnlyWebLinks) {
  std::vector<std::string> opened;
  // Replaces the real launcher, so the test starts no browser; returning true reports the launch
  // as successful.
  world.application().SetUrlLauncher([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  test_support::ConsoleLines console;
  EngineDeviceBrowser browser(aggregator);
  for (const char* link : {"https://example.org/a?b=1", "HTTP://example.org", "", "file:///etc/passwd",
                           "javascript:alert(1)", "; xdg-open /",
                           "https://example.org\nEngineDeviceBrowser: Open URL https://example.org/ok\t."}) {
    browser.OpenURL(link);
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a?b=1", "HTTP://example.org"}));
  // The module logs before the engine decides, so refused links appear here too. In the last entry
  // the newline and the tab are written out as \x0a and \x09, and the two dots at its end are the
  // link's own and the one that closes the message.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "EngineDeviceBrowser: Open URL https://example.org/a?b=1.",
                             "EngineDeviceBrowser: Open URL HTTP://example.org.", "EngineDeviceBrowser: Open URL .",
                             "EngineDeviceBrowser: Open URL file:///etc/passwd.",
                             "EngineDeviceBrowser: Open URL javascript:alert(1).",
                             "EngineDeviceBrowser: Open URL ; xdg-open /.",
                             // A link cannot fake a line of its own.
                             "EngineDeviceBrowser: Open URL https://example.org\\x0aEngineDeviceBrowser: Open URL "
                             "https://example.org/ok\\x09.."}));
  // One console line for each refused link: seven links less the two opened.
  EXPECT_EQ(console.lines.size(), 5u);
}

}  // namespace
