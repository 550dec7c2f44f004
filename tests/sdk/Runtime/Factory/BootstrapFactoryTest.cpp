// The factory on a real engine world: what it builds for a profile, what its container ends up
// holding, and how it chooses between the shipped and a game's own templates.
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Common/TestSupport/LogRecords.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "Fakes/FakePlatformMapping.h"
#include "Runtime/Factory/Bootstrap.h"
#include "Runtime/Master/VorlenSDK.h"
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"
#include "Runtime/Modules/Core/DependencyContainer/DependencyContainer.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Core/ProductsTemplate/BaseProductsTemplate.h"
#include "Runtime/Modules/Core/RewardsTemplate/BaseRewardsTemplate.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "Runtime/Modules/Decoy/Logger/DecoyLogger.h"
#include "Runtime/Modules/Decoy/PauseEvents/DecoyPauseEvents.h"
#include "Runtime/Modules/Engine/Logger/EngineLogger.h"
#include "Runtime/Modules/Engine/PauseEvents/EnginePauseEvents.h"
#include "Runtime/Support/Exceptions.h"
#include "support/ConsoleLines.h"

namespace {

namespace VG = brenwick5::VorlenGames;
namespace C = VG::CoreInterfaces;
namespace I = VG::Interfaces;
using VG::CoreModules::BootstrapSettings;
using VG::CoreModules::RuntimeAssets;
using VG::CoreModules::RuntimeSettings;
using VG::FactoryModules::Bootstrap;
using VG::FactoryModules::BootstrapFactory;
using sdk_modules_test::LogRecords;

// A game's own tables, as the custom templates in the test data name them.
template <typename TBase, int Count>
class CountedTemplate final : public TBase {
 public:
  // Keys run from item0 to item(Count - 1), so they never collide and the table's size equals
  // Count: with Count 3 it holds item0, item1 and item2. The actions do nothing, because the tests
  // look at sizes and never run an entry.
  CountedTemplate() {
    for (int i = 0; i < Count; ++i) actions->emplace("item" + std::to_string(i), [] {});
  }
  // Hands out a mutable map from a const method. The const on the member below fixes which map is
  // owned, not what is in it, and the reference holds only as long as this template lives.
  typename TBase::ActionMap& Actions() const override { return *actions; }

 private:
  // The default initialiser runs before the constructor's body, so the loop there already has a
  // map to fill.
  const std::unique_ptr<typename TBase::ActionMap> actions = std::make_unique<typename TBase::ActionMap>();
};

// Ties each counted class to the name under which the test data asks for it, so a changed name has
// to change on both sides. It runs again for each test that needs it, which means that tests
// sharing a process repeat the same registrations in the global registry.
void RegisterTypes() {
  VG::CoreModules::RegisterCoreModuleTypes();
  engine::TypeRegistry::Global().Register<CountedTemplate<VG::CoreModules::BaseProductsTemplate, 3>>(
      "ThreeProductsTemplate");
  engine::TypeRegistry::Global().Register<CountedTemplate<VG::CoreModules::BaseRewardsTemplate, 1>>(
      "OneRewardTemplate");
}

// The console lines that mention a text, in order.
std::vector<std::string> LinesContaining(const test_support::ConsoleLines& console, std::string_view part) {
  // A plain, case-sensitive substring search that copies the matching texts. No match gives an
  // empty vector, which a comparison with expected lines then reports as a difference.
  std::vector<std::string> out;
  for (const auto& line : console.lines) {
    if (line.text.find(part) != std::string::npos) out.push_back(line.text);
  }
  return out;
}

// Gives each test a world of its own over the shipped assets. The world is a member, so it already
// exists when SetUp registers the types, and the test bodies load settings only after both steps.
class ShippedSettings : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTypes(); }
  engine::World world{{.assetsDir = ARENA_ASSETS_DIR}};
};

TEST_F(ShippedSettings, StartUpWarnsOfTheMissingCustomTemplatesInTheFacadesOrder) {
  // Has to be in place before Initialize, since the lines of interest are written during start-up.
  test_support::ConsoleLines console;
  Bootstrap::Initialize();
  // Comparing the whole filtered list also catches an extra or repeated line about templates, not
  // just a missing one. Rewards come before products because the facade resolves the rewards
  // template for the ads and, after that, the products template for the payments.
  EXPECT_EQ(LinesContaining(console, "template"),
            (std::vector<std::string>{"BootstrapFactory: Custom pause template not found.",
                                      "BootstrapFactory: Custom rewards template not found.",
                                      "BootstrapFactory: Custom products template not found."}));
  // A module property throws while no instance exists, so an answer here shows that the three
  // warnings did not stop start-up.
  EXPECT_NE(VG::VorlenSDK::Prefs(), nullptr);
}

TEST_F(ShippedSettings, TheFactorysContainerHoldsWhatStartUpBuiltInOrder) {
  const auto settings = BootstrapSettings::Load();
  const auto mapping = settings->GetPlatformMapping(I::PlatformType::Android_Generic);
  BootstrapFactory factory(*mapping, settings->RuntimeAssets(), RuntimeSettings::Load());
  // The factory and the facade are given the same mapping, one by reference and the other by
  // address, so both work from one profile. The locals own the mapping and the factory and outlive
  // the checks below.
  VG::VorlenSDK::Initialize(&factory, mapping.get());

  // Compared as a sequence, so the order counts as well as the content. The two runtime objects
  // handed to the factory's constructor lead, ahead of the aggregator; the parts made during
  // start-up follow, listed under their interfaces rather than their concrete classes.
  const std::vector<std::type_index> expected{
      typeid(RuntimeAssets),       typeid(RuntimeSettings),      typeid(C::IEventAggregator),
      typeid(C::IEventDispatcher), typeid(C::ILogger),           typeid(I::ITimeScaleState),
      typeid(I::IDateTimeState),   typeid(C::IPauseTemplate),    typeid(I::IDevice),
      typeid(I::IPrefs),           typeid(I::IPlatform),         typeid(I::ILanguage),
      typeid(I::IRewardsTemplate), typeid(I::IProductsTemplate)};
  // A static_cast is not checked at run time, so this is valid only while the factory's container
  // really is a DependencyContainer. The cast is what gives access to RegisteredTypes.
  const auto& container = static_cast<const VG::CoreModules::DependencyContainer&>(factory.dependencyContainer());
  EXPECT_EQ(container.RegisteredTypes(), expected);
}

TEST_F(ShippedSettings, EachCallForAContainerMakesANewEmptyOne) {
  const auto settings = BootstrapSettings::Load();
  const auto mapping = settings->GetPlatformMapping(I::PlatformType::Android_Generic);
  BootstrapFactory factory(*mapping, settings->RuntimeAssets(), RuntimeSettings::Load());
  // Both containers are kept alive until they are compared. If the first were released early, the
  // second could be allocated at the same address and the check would fail for no real reason.
  const auto first = factory.CreateDependencyContainer();
  const auto second = factory.CreateDependencyContainer();
  EXPECT_NE(first.get(), second.get());
  // Empty even though the factory was given assets and settings: creating a container does not in
  // itself register them.
  EXPECT_TRUE(static_cast<const VG::CoreModules::DependencyContainer&>(*first).RegisteredTypes().empty());
}

// A game's own template stands in for an unset default (see CustomTemplates below); without
// either, start-up stops on an error that names the runtime assets' field.
TEST_F(ShippedSettings, WithoutACustomTemplateAnUnsetDefaultIsRefusedByItsField) {
  sdk_test::FakePlatformMapping mapping;
  // A fresh RuntimeAssets has none of its default templates set, which is the state under test.
  BootstrapFactory factory(mapping, std::make_shared<RuntimeAssets>(), RuntimeSettings::Load());
  // The resolvers report their outcome through the aggregator, as the records in the
  // CustomTemplates test show, so it is created ahead of them.
  factory.CreateEventAggregator();
  // Each string is both the label of a failure and the field name expected in the message. The
  // lambdas hold the factory by reference, which is fine because they run inside this test.
  const std::vector<std::pair<std::string, std::function<void()>>> resolutions{
      {"DefaultPauseTemplate", [&] { factory.ResolvePauseTemplate(); }},
      {"DefaultRewardsTemplate", [&] { factory.ResolveRewardsTemplate(); }},
      {"DefaultProductsTemplate", [&] { factory.ResolveProductsTemplate(); }}};
  for (const auto& [field, resolve] : resolutions) {
    // One try for each field, with a non-fatal failure inside, so a field that is wrongly accepted
    // does not keep the others from being checked. An exception of another type is not caught here
    // and fails the test.
    try {
      resolve();
      ADD_FAILURE() << field << " unset was accepted";
    } catch (const VG::Support::InvalidOperationException& error) {
      EXPECT_EQ(std::string(error.what()), "RuntimeAssets references no " + field + ".");
    }
  }
}

// One profile and its expected outcome. A false flag means that the decoy class is expected, not
// that nothing is built.
struct Choice {
  const char* name;
  C::LoggerProvider logger;
  C::PauseEventsProvider pauseEvents;
  bool engineLogger;
  bool enginePauseEvents;
};

// The base fixture takes no parameter, so the parameter interface is mixed in beside it; the
// registered types and the world come from ShippedSettings.
class ProviderChoice : public ShippedSettings, public ::testing::WithParamInterface<Choice> {};

// Only the logger and pause-events choices look at the profile; every other value, whatever it
// names, builds the same class.
TEST_P(ProviderChoice, BuildsTheEngineProviderOnlyForEngine) {
  // The mapping is filled in before the factory sees it, so the choice cannot depend on when the
  // factory reads the values.
  sdk_test::FakePlatformMapping mapping;
  mapping.logger = GetParam().logger;
  mapping.pauseEvents = GetParam().pauseEvents;
  BootstrapFactory factory(mapping, BootstrapSettings::Load()->RuntimeAssets(), RuntimeSettings::Load());
  factory.CreateEventAggregator();
  factory.CreateEventDispatcher();
  const auto logger = factory.CreateLogger();
  const auto pauseEvents = factory.CreatePauseEvents();
  // Each module is tested against both classes. A null pointer or some third class gives null from
  // both casts, and since one of the two must succeed, either case fails a check.
  EXPECT_EQ(std::dynamic_pointer_cast<VG::EngineModules::EngineLogger>(logger) != nullptr, GetParam().engineLogger);
  EXPECT_EQ(std::dynamic_pointer_cast<VG::DecoyModules::DecoyLogger>(logger) != nullptr, !GetParam().engineLogger);
  EXPECT_EQ(std::dynamic_pointer_cast<VG::EngineModules::EnginePauseEvents>(pauseEvents) != nullptr,
            GetParam().enginePauseEvents);
  EXPECT_EQ(std::dynamic_pointer_cast<VG::DecoyModules::DecoyPauseEvents>(pauseEvents) != nullptr,
            !GetParam().enginePauseEvents);
}

// The four rows are every pairing of Engine and None, which shows that the two choices are
// independent: EngineLoggerOnly, for instance, must give an engine logger together with decoy
// pause events.
INSTANTIATE_TEST_SUITE_P(
    Profiles, ProviderChoice,
    ::testing::Values(Choice{"EngineBoth", C::LoggerProvider::Engine, C::PauseEventsProvider::Engine, true, true},
                      Choice{"EngineLoggerOnly", C::LoggerProvider::Engine, C::PauseEventsProvider::None, true, false},
                      Choice{"EnginePauseOnly", C::LoggerProvider::None, C::PauseEventsProvider::Engine, false, true},
                      Choice{"Neither", C::LoggerProvider::None, C::PauseEventsProvider::None, false, false}),
    [](const ::testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

TEST(CustomTemplates, AreTakenInPlaceOfTheDefaultsWithTheirCounts) {
  RegisterTypes();
  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR}};
  sdk_test::FakePlatformMapping mapping;
  // The assets carry no defaults, so a resolver that fell back to them would throw as in the test
  // above. Getting through all three proves that the custom templates were used.
  BootstrapFactory factory(mapping, std::make_shared<RuntimeAssets>(), std::make_shared<RuntimeSettings>());
  const auto aggregator = factory.CreateEventAggregator();
  // Attached before the first resolve, so that no record is missed.
  LogRecords log(aggregator);

  const auto pause = factory.ResolvePauseTemplate();
  const auto rewards = factory.ResolveRewardsTemplate();
  const auto products = factory.ResolveProductsTemplate();

  // The pause template reports no count. The others report the size of their tables, 1 and 3, and
  // both messages use the word products, the rewards one included.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"BootstrapFactory: Custom pause template load success.",
                                                   "BootstrapFactory: Custom rewards template load success.",
                                                   "BootstrapFactory: Custom rewards template contains 1 products.",
                                                   "BootstrapFactory: Custom products template load success.",
                                                   "BootstrapFactory: Custom products template contains 3 products."}));
  for (const auto& record : log.records) EXPECT_EQ(record.eventType, C::EventType::Message);
  EXPECT_EQ(products->Actions().size(), 3U);
  EXPECT_EQ(rewards->Actions().size(), 1U);
  EXPECT_NE(pause, nullptr);
}

}  // namespace
