/*
 * Drives the process-wide VorlenSDK facade through its whole life with fake factories. Initialize
 * checks its arguments, has the factory build the parts in a fixed order and logs along the way;
 * the module properties then answer what was built, until the dispatcher's destroy event removes
 * the instance. The fake factory keeps a journal of creations and log lines, from which the tests
 * read order and side effects. Since the instance is shared by all tests, each must leave none
 * behind.
 */
#include "Runtime/Master/VorlenSDK.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Fakes/FakeBootstrapFactory.h"
#include "Fakes/FakePlatformMapping.h"
#include "Runtime/Support/Exceptions.h"

namespace {

using brenwick5::VorlenGames::VorlenSDK;
using brenwick5::VorlenGames::Support::ArgumentNullException;
using brenwick5::VorlenGames::Support::InvalidOperationException;
using namespace sdk_test;

using Lines = std::vector<std::string>;

// The provider names here follow from the values in FakePlatformMapping and the device and
// language lines from the fake modules, so a change to those fakes has to be matched here.
const Lines goldenStartUpLog = {
    "Logger by Engine.",
    "Version is 3.19.12+merge4.",
    "Audio by Engine.",
    "TimeScale by Engine.",
    "DateTime by Engine.",
    "PauseEvents by None.",
    "GameReady by Poki.",
    "EventsReporter by GameAnalytics.",
    "GameplayReporter by CrazyGames.",
    "DeviceInfo by Engine.",
    "DeviceCursor by Engine.",
    "DeviceBrowser by Engine.",
    "Device is Mobile_Android.",
    "Device mobile is True.",
    "Prefs by Engine.",
    "Flags by GamePush.",
    "Platform by Android_GooglePlay.",
    "Platform is Unknown.",
    "Language by Engine.",
    "Language is Russian.",
    "Player by YandexGames.",
    "Socials by VKontakte.",
    "Ads by AdMob.",
    "Payments by RuStore.",
    "Addressables by Engine.",
    "Broadcasting constructor success.",
};

// What each module property must answer: the module the factory built for it.
struct ModuleProperty {
  const char* name;
  // Kept as a function because reading a property without an instance throws; the tests decide
  // when that happens. Converting to shared_ptr<void> gives properties of different types one
  // signature.
  std::function<std::shared_ptr<void>()> read;
  // Takes the factory as an argument, so the table can be shared by tests although each has its
  // own factories.
  std::function<std::shared_ptr<void>(const FakeBootstrapFactory&)> built;
};

// Equality of two shared_ptr<void> compares addresses, so a property passes only if it answers the
// very object the factory holds. A new module property needs a row here to be covered by the tests
// that loop over the table.
const std::vector<ModuleProperty> moduleProperties = {
    {"Ads", [] { return std::shared_ptr<void>(VorlenSDK::Ads()); }, [](auto& f) { return f.ads; }},
    {"Analytics", [] { return std::shared_ptr<void>(VorlenSDK::Analytics()); },
     [](auto& f) { return f.analytics; }},
    {"Audio", [] { return std::shared_ptr<void>(VorlenSDK::Audio()); }, [](auto& f) { return f.audio; }},
    {"Device", [] { return std::shared_ptr<void>(VorlenSDK::Device()); }, [](auto& f) { return f.device; }},
    {"Flags", [] { return std::shared_ptr<void>(VorlenSDK::Flags()); }, [](auto& f) { return f.flags; }},
    {"Language", [] { return std::shared_ptr<void>(VorlenSDK::Language()); },
     [](auto& f) { return f.language; }},
    {"Payments", [] { return std::shared_ptr<void>(VorlenSDK::Payments()); },
     [](auto& f) { return f.payments; }},
    {"Platform", [] { return std::shared_ptr<void>(VorlenSDK::Platform()); },
     [](auto& f) { return f.platform; }},
    {"Player", [] { return std::shared_ptr<void>(VorlenSDK::Player()); }, [](auto& f) { return f.player; }},
    {"Prefs", [] { return std::shared_ptr<void>(VorlenSDK::Prefs()); }, [](auto& f) { return f.prefs; }},
    {"Remote", [] { return std::shared_ptr<void>(VorlenSDK::Remote()); }, [](auto& f) { return f.remote; }},
    {"Socials", [] { return std::shared_ptr<void>(VorlenSDK::Socials()); },
     [](auto& f) { return f.socials; }},
    {"Time", [] { return std::shared_ptr<void>(VorlenSDK::Time()); }, [](auto& f) { return f.time; }},
};

// Turns the expected kind of failure into text that can be compared. Finishing normally gives "no
// error", which matches none of the expected messages, and exceptions of other types pass through
// to the test.
std::string UseError(const std::function<void()>& use) {
  try {
    use();
  } catch (const InvalidOperationException& error) {
    return error.what();
  }
  return "no error";
}

// The facade is process-wide: every test ends by playing the destroy of each dispatcher it had
// built, which leaves no instance behind.
class VorlenSDKTest : public testing::Test {
 protected:
  // Raises the event on both factories whether or not the test used them, so each fake must have a
  // dispatcher from the start and a repeated or unneeded event must do no harm.
  void TearDown() override {
    for (FakeBootstrapFactory* used : {&factory, &otherFactory}) used->dispatcher->RaiseDestroyed();
  }

  // Declared ahead of the factories and so destroyed after them. The facade is given the addresses
  // of these members, which is why TearDown ends the instance while they still exist.
  FakePlatformMapping mapping;
  FakeBootstrapFactory factory;
  FakeBootstrapFactory otherFactory;
};

TEST_F(VorlenSDKTest, StartUpLogsTheGoldenLinesAsTheFacade) {
  VorlenSDK::Initialize(&factory, &mapping);
  Lines texts;
  // Each check carries its message, so a wrong source or event type points to the line that caused
  // it.
  for (const auto& record : factory.logRecords) {
    texts.push_back(record.message);
    EXPECT_EQ(record.sourceName, "VorlenSDK") << record.message;
    EXPECT_EQ(record.eventType, C::EventType::Message) << record.message;
  }
  EXPECT_EQ(texts, goldenStartUpLog);
}

// Each part exists before the line that reports it and before the parts that take it.
TEST_F(VorlenSDKTest, BuildsThePartsInTheirOrderBetweenTheLogLines) {
  VorlenSDK::Initialize(&factory, &mapping);
  // Creations and log lines share one journal, so their interleaving is checked too. Lines naming
  // a provider come before the part is created, as with "Audio by Engine." and CreateAudio, while
  // lines giving a module's state come after, as with "Platform is Unknown." after CreatePlatform.
  // The dispatcher and the logger precede the first line, and each template is resolved just
  // before the module it serves. The closing "root:" entry is not among the log records of the
  // test above.
  const Lines expected = {
      "CreateDependencyContainer",
      "CreateEventAggregator",
      "CreateEventDispatcher",
      "CreateJSCallbacks",
      "CreateLogger",
      "log: Logger by Engine.",
      "log: Version is 3.19.12+merge4.",
      "log: Audio by Engine.",
      "CreateAudio",
      "log: TimeScale by Engine.",
      "log: DateTime by Engine.",
      "CreateTime",
      "log: PauseEvents by None.",
      "ResolvePauseTemplate",
      "CreatePauseEvents",
      "log: GameReady by Poki.",
      "log: EventsReporter by GameAnalytics.",
      "log: GameplayReporter by CrazyGames.",
      "CreateAnalytics",
      "log: DeviceInfo by Engine.",
      "log: DeviceCursor by Engine.",
      "log: DeviceBrowser by Engine.",
      "CreateDevice",
      "log: Device is Mobile_Android.",
      "log: Device mobile is True.",
      "log: Prefs by Engine.",
      "CreatePrefs",
      "log: Flags by GamePush.",
      "CreateFlags",
      "log: Platform by Android_GooglePlay.",
      "CreatePlatform",
      "log: Platform is Unknown.",
      "log: Language by Engine.",
      "CreateLanguage",
      "log: Language is Russian.",
      "log: Player by YandexGames.",
      "CreatePlayer",
      "log: Socials by VKontakte.",
      "CreateSocials",
      "log: Ads by AdMob.",
      "ResolveRewardsTemplate",
      "CreateAds",
      "log: Payments by RuStore.",
      "ResolveProductsTemplate",
      "CreatePayments",
      "log: Addressables by Engine.",
      "CreateRemote",
      "CreateOverlay",
      "log: Broadcasting constructor success.",
      "root: Constructor Success",
  };
  EXPECT_EQ(factory.journal, expected);
}

TEST_F(VorlenSDKTest, EveryModulePropertyAnswersTheModuleBuiltForIt) {
  VorlenSDK::Initialize(&factory, &mapping);
  for (const ModuleProperty& property : moduleProperties) {
    EXPECT_EQ(property.read(), property.built(factory)) << property.name;
  }
}

// Relies on the teardown of earlier tests: an instance left over in the process would make these
// reads succeed.
TEST_F(VorlenSDKTest, EveryModulePropertyFailsBeforeInitialize) {
  for (const ModuleProperty& property : moduleProperties) {
    EXPECT_EQ(UseError(property.read), "VorlenSDK must be initialized before use.") << property.name;
  }
}

TEST_F(VorlenSDKTest, ASecondInitializeFailsAndLeavesTheFirstInstanceInUse) {
  VorlenSDK::Initialize(&factory, &mapping);
  EXPECT_EQ(UseError([&] { VorlenSDK::Initialize(&otherFactory, &mapping); }),
            "VorlenSDK instance already exists!");
  // An empty journal shows that the second call is refused before it asks its factory for
  // anything, so there are no half-built parts to dispose of.
  EXPECT_TRUE(otherFactory.journal.empty());
  EXPECT_EQ(VorlenSDK::Prefs(), factory.prefs);
}

// One combination of absent arguments, with the parameter name that the error must carry.
struct MissingArgument {
  const char* missing;
  const char* parameter;
  bool withFactory;
  bool withMapping;
  friend void PrintTo(const MissingArgument& c, std::ostream* out) { *out << c.missing; }
};

class InitializeWithout : public VorlenSDKTest, public testing::WithParamInterface<MissingArgument> {};

TEST_P(InitializeWithout, IsAnArgumentNullErrorThatBuildsNothing) {
  try {
    // The argument left out becomes null; the other still points to a working fake, so the error
    // can come only from the missing one.
    VorlenSDK::Initialize(GetParam().withFactory ? &factory : nullptr,
                          GetParam().withMapping ? &mapping : nullptr);
    FAIL() << "accepted without " << GetParam().parameter;
  } catch (const ArgumentNullException& error) {
    EXPECT_EQ(error.ParamName(), GetParam().parameter);
  }
  // Refusal has to come before the first creation, even in the case where the factory itself is
  // valid and just the mapping is absent.
  EXPECT_TRUE(factory.journal.empty());
  EXPECT_EQ(UseError([] { VorlenSDK::Prefs(); }), "VorlenSDK must be initialized before use.");
}

// The factory is checked first; an absent mapping would otherwise fail at the first log line.
INSTANTIATE_TEST_SUITE_P(
    Arguments, InitializeWithout,
    testing::Values(MissingArgument{"Factory", "bootstrapFactory", false, true},
                    MissingArgument{"FactoryAndMapping", "bootstrapFactory", false, false},
                    MissingArgument{"Mapping", "platformMapping", true, false}),
    [](const testing::TestParamInfo<MissingArgument>& info) { return info.param.missing; });

TEST_F(VorlenSDKTest, TheDestroyHookLogsLastAndForgetsTheInstance) {
  VorlenSDK::Initialize(&factory, &mapping);
  factory.dispatcher->RaiseDestroyed();
  // The line is still logged through the old logger, so logging has to work at the moment the
  // event is raised.
  EXPECT_EQ(factory.journal.back(), "log: Destroyed.");
  EXPECT_EQ(factory.logRecords.back().sourceName, "VorlenSDK");
  for (const ModuleProperty& property : moduleProperties) {
    EXPECT_EQ(UseError(property.read), "VorlenSDK must be initialized before use.") << property.name;
  }
  // Once the instance is forgotten, the facade can be started again with another factory; Prefs
  // then has to come from that one and not from the destroyed instance.
  EXPECT_NO_THROW(VorlenSDK::Initialize(&otherFactory, &mapping));
  EXPECT_EQ(VorlenSDK::Prefs(), otherFactory.prefs);
}

TEST_F(VorlenSDKTest, AFailedConstructionPassesTheErrorOnAndStoresNoInstance) {
  // Makes the fake factory throw at this step, about halfway through the order checked above, when
  // several parts have already been built.
  factory.failAt = "CreatePrefs";
  try {
    VorlenSDK::Initialize(&factory, &mapping);
    FAIL() << "the factory's error was swallowed";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "CreatePrefs failed");
  }
  // Device is created before Prefs, so it did exist when construction failed. That it cannot be
  // reached shows that the instance is not published until construction completes.
  EXPECT_EQ(UseError([] { VorlenSDK::Device(); }), "VorlenSDK must be initialized before use.");
  // A second start must succeed after a failure, so whatever guards Initialize has to be released
  // when an exception leaves it.
  EXPECT_NO_THROW(VorlenSDK::Initialize(&otherFactory, &mapping)) << "the lock stayed taken";
}

TEST_F(VorlenSDKTest, TheHookOfAFailedConstructionLeavesANewerInstanceAlone) {
  // The dispatcher is created long before CreatePrefs, so an instance that fails there may already
  // have attached its destroy hook.
  factory.failAt = "CreatePrefs";
  EXPECT_THROW(VorlenSDK::Initialize(&factory, &mapping), std::runtime_error);
  VorlenSDK::Initialize(&otherFactory, &mapping);

  // The late event belongs to the instance that was never stored. A hook that cleared the shared
  // instance without comparing it with its own would take away the newer one here.
  factory.dispatcher->RaiseDestroyed();
  EXPECT_EQ(VorlenSDK::Prefs(), otherFactory.prefs);

  // The counterpart: the event from the stored instance's own dispatcher does remove it, so the
  // check above did not pass merely because hooks have no effect.
  otherFactory.dispatcher->RaiseDestroyed();
  EXPECT_EQ(UseError([] { VorlenSDK::Prefs(); }), "VorlenSDK must be initialized before use.");
}

}  // namespace
