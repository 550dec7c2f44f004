/*
 * Calls the page callbacks of JSCallbacks by method name, with a text or a number, and checks what
 * each call publishes, warns about or throws. The cases sit in one table that feeds a single
 * parameterised test. CallByName finds the host object, looks up the operation that fits the
 * argument's kind and calls it, while the listener gathers records and warnings into one journal
 * for comparison. The types must be registered and the bridge given its aggregator before a case
 * runs; the last test leaves the aggregator out on purpose.
 */
#include "Runtime/Modules/Core/JSCallbacks/JSCallbacks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "BridgeRecords.h"
#include "engine/console/Debug.h"
#include "engine/core/Argument.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "Runtime/Support/Exceptions.h"

namespace {

namespace core = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::Support::ArgumentException;
using Journal = std::vector<std::string>;

// The bridge's records, and every console warning among them, in one journal.
class Listener final : public bridge_test::BridgeRecords {
 public:
  // The base is built first, so lines exists before the console listener can write to it. Sharing
  // that vector is what keeps warnings and records in their true order, for example "Socials
  // ScoreTable Error" before "warning timeout".
  explicit Listener(core::EventAggregator& aggregator) : BridgeRecords(aggregator) {
    previous = engine::Debug::SetListener([this](engine::LogType type, std::string_view line) {
      if (type == engine::LogType::Warning) lines.push_back("warning " + std::string(line));
    });
  }
  // The console listener holds a pointer to this object, so the previous one is put back before
  // the object goes away.
  ~Listener() override { engine::Debug::SetListener(previous); }

 private:
  engine::Debug::Listener previous;
};

struct CallbackCase {
  std::string method;
  // The kind matters as well as the content: the number 42 and the text "42" reach different
  // operations of the same method name.
  engine::Argument value;
  Journal published;  // records, then console warnings, in order
  std::string error;  // the ArgumentException's text; empty when the call is accepted
};

// Lets the test framework print a case readably. The quotes tell the text "42" from the number 42.
std::ostream& operator<<(std::ostream& out, const CallbackCase& c) {
  out << c.method << "(";
  std::visit(
      [&](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) out << '"' << v << '"';
        else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) out << v;
      },
      c.value);
  return out << ")";
}

// Serves both as the argument of a call and as part of the expected line, which shows that the
// table text passes through unchanged.
const char* const kTable = R"([{"name":"Ann","position":1,"score":90,"pictureURL":""}])";

// "OnRewardedEvent_success", "ScorePlatformEvent_Number_minus7", "OnExternalPause__True";
// characters that a test name cannot hold become '_'.
std::string CaseName(const testing::TestParamInfo<CallbackCase>& info) {
  std::string value;
  // The Number_ prefix keeps the names for 42 and "42" apart, as names within a suite must be
  // unique. The value is widened before abs because the smallest int has no positive counterpart
  // of its own type.
  if (const int* number = std::get_if<int>(&info.param.value)) {
    value = std::string("Number_") += (*number < 0 ? "minus" : "");
    value += std::to_string(std::abs(static_cast<long long>(*number)));
  } else {
    const std::string& text = std::get<std::string>(info.param.value);
    // An empty text would leave the name ending in a bare underscore, and the JSON would become a
    // long name full of them, so both get a fixed word.
    if (text.empty()) {
      value = "EmptyText";
    } else if (text == kTable) {
      value = "ScoreTableJson";
    } else {
      // The cast is needed because isalnum is undefined for negative char values. "Success."
      // becomes "Success_".
      for (const char c : text) value += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
  }
  return info.param.method + "_" + value;
}

// Builds the text of the expected exception. The value is put in as it is, so an empty one gives
// "unknown eventValue: ." with nothing before the full stop.
std::string Unknown(const std::string& method, const std::string& value) {
  return method + " received unknown eventValue: " + value + ".";
}

class JSCallbacksTest : public testing::TestWithParam<CallbackCase> {
 protected:
  void SetUp() override {
    // CallByName looks the type up in the global registry, so it has to be registered before the
    // first call.
    core::RegisterCoreModuleTypes();
    bridge.Initialize(aggregator);
  }

  // As the page calls: by method name, on the object "JSCallbacks".
  void CallByName(const std::string& method, const engine::Argument& value) {
    engine::GameObject* host = engine::GameObject::Find("JSCallbacks");
    // A failed ASSERT here returns from CallByName alone. The test body then carries on, and a
    // case that expects an exception also reports that none came.
    ASSERT_NE(host, nullptr);
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find("JSCallbacks");
    ASSERT_NE(type, nullptr);
    // The kind is part of the lookup because one name can have two operations, as
    // ScorePlatformEvent has for text and for a number.
    const engine::OperationInfo* operation = type->FindOperation(method, engine::KindOf(value));
    ASSERT_NE(operation, nullptr) << method;
    // Makes sure the operation found takes exactly this kind of argument.
    ASSERT_EQ(operation->argument, engine::KindOf(value)) << method;
    operation->call(*host->GetComponent<core::JSCallbacks>(), value);
  }

  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR}};
  std::shared_ptr<core::EventAggregator> aggregator = std::make_shared<core::EventAggregator>();
  // The order of these members counts. The listener needs a finished aggregator and is destroyed
  // before it, and the bridge needs the world in which its object is created. The bridge is a
  // reference to a component, not an object the fixture owns.
  Listener listener{*aggregator};
  core::JSCallbacks& bridge = engine::GameObject::Create("JSCallbacks").AddComponent<core::JSCallbacks>();
};

TEST_P(JSCallbacksTest, PublishesTheRecordOfAnAcceptedValueAndRefusesAnyOther) {
  const CallbackCase& c = GetParam();
  if (c.error.empty()) {
    CallByName(c.method, c.value);
  } else {
    try {
      CallByName(c.method, c.value);
      // Reached when the call returns without throwing. An exception of another type is not caught
      // here and fails the test as well.
      FAIL() << "expected: " << c.error;
    } catch (const ArgumentException& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
  }
  // Runs for refused values too, whose expected journal is empty: a call that throws must not have
  // published beforehand.
  EXPECT_EQ(listener.lines, c.published);
}

// Values are matched exactly, so "true", " True", "Success." and "ERROR" are refused with an
// exception. The score callbacks differ. ScorePlatformEvent ignores a text other than "Error",
// with neither record nor exception. ScoreTablePlatformEvent takes a text other than "Error" as a
// table, so "error" and the empty text are published as Success. OnResolveScoreTable and
// OnResolveScoreValue publish nothing and leave just a warning with the value.
INSTANTIATE_TEST_SUITE_P(
    EveryCallback, JSCallbacksTest,
    testing::Values(
        CallbackCase{"OnWebDocumentPause", "True", {"Pause WebDocumentPause True"}, ""},
        CallbackCase{"OnWebDocumentPause", "False", {"Pause WebDocumentPause False"}, ""},
        CallbackCase{"OnWebDocumentPause", "true", {}, Unknown("OnWebDocumentPause", "true")},
        CallbackCase{"OnExternalPause", "True", {"Pause ExternalPause True"}, ""},
        CallbackCase{"OnExternalPause", "False", {"Pause ExternalPause False"}, ""},
        CallbackCase{"OnExternalPause", " True", {}, Unknown("OnExternalPause", " True")},
        CallbackCase{"OnInterstitialEvent", "Begin", {"Ads Interstitial Begin"}, ""},
        CallbackCase{"OnInterstitialEvent", "Close", {"Ads Interstitial Close"}, ""},
        CallbackCase{"OnInterstitialEvent", "Error", {"Ads Interstitial Error"}, ""},
        CallbackCase{"OnInterstitialEvent", "Success", {}, Unknown("OnInterstitialEvent", "Success")},
        CallbackCase{"OnRewardedEvent", "Begin", {"Ads Rewarded Begin"}, ""},
        CallbackCase{"OnRewardedEvent", "Success", {"Ads Rewarded Success"}, ""},
        CallbackCase{"OnRewardedEvent", "Close", {"Ads Rewarded Close"}, ""},
        CallbackCase{"OnRewardedEvent", "Error", {"Ads Rewarded Error"}, ""},
        CallbackCase{"OnRewardedEvent", "success", {}, Unknown("OnRewardedEvent", "success")},
        CallbackCase{"OnResolveProducts", "Success", {"Payments ResolveProducts Success"}, ""},
        CallbackCase{"OnResolveProducts", "Error", {"Payments ResolveProducts Error"}, ""},
        CallbackCase{"OnResolveProducts", "", {}, Unknown("OnResolveProducts", "")},
        CallbackCase{"OnResolvePurchases", "Success", {"Payments ResolvePurchases Success"}, ""},
        CallbackCase{"OnResolvePurchases", "Error", {"Payments ResolvePurchases Error"}, ""},
        CallbackCase{"OnResolvePurchases", "Begin", {}, Unknown("OnResolvePurchases", "Begin")},
        CallbackCase{"OnPurchaseEvent", "Success", {"Payments ProductPurchase Success"}, ""},
        CallbackCase{"OnPurchaseEvent", "Error", {"Payments ProductPurchase Error"}, ""},
        CallbackCase{"OnPurchaseEvent", "Unconsumed", {}, Unknown("OnPurchaseEvent", "Unconsumed")},
        CallbackCase{"OnResolveSaves", "Success", {"Prefs ResolvePrefs Success"}, ""},
        CallbackCase{"OnResolveSaves", "Error", {"Prefs ResolvePrefs Error"}, ""},
        CallbackCase{"OnResolveSaves", "Success.", {}, Unknown("OnResolveSaves", "Success.")},
        CallbackCase{"OnWriteSaves", "Success", {"Prefs WritePrefs Success"}, ""},
        CallbackCase{"OnWriteSaves", "Error", {"Prefs WritePrefs Error"}, ""},
        CallbackCase{"OnWriteSaves", "ERROR", {}, Unknown("OnWriteSaves", "ERROR")},
        CallbackCase{"LoginPlatformEvent", "Success", {"Login Success"}, ""},
        CallbackCase{"LoginPlatformEvent", "Error", {"Login Error"}, ""},
        CallbackCase{"LoginPlatformEvent", "Close", {}, Unknown("LoginPlatformEvent", "Close")},
        CallbackCase{"ScorePlatformEvent", 42, {"Score Success '' 42"}, ""},
        CallbackCase{"ScorePlatformEvent", -7, {"Score Success '' -7"}, ""},
        CallbackCase{"ScorePlatformEvent", "Error", {"Score Error '' 0"}, ""},
        CallbackCase{"ScorePlatformEvent", "42", {}, ""},
        CallbackCase{"ScorePlatformEvent", "error", {}, ""},
        CallbackCase{"ScoreTablePlatformEvent", "Error", {"ScoreTable Error ''"}, ""},
        CallbackCase{"ScoreTablePlatformEvent", kTable, {std::string("ScoreTable Success '") + kTable + "'"}, ""},
        CallbackCase{"ScoreTablePlatformEvent", "", {"ScoreTable Success ''"}, ""},
        CallbackCase{"ScoreTablePlatformEvent", "error", {"ScoreTable Success 'error'"}, ""},
        CallbackCase{"OnScoreTableError", "timeout", {"Socials ScoreTable Error", "warning timeout"}, ""},
        CallbackCase{"OnScoreTableError", "", {"Socials ScoreTable Error", "warning "}, ""},
        CallbackCase{"OnResolveScoreTable", kTable, {std::string("warning ") + kTable}, ""},
        CallbackCase{"OnResolveScoreValue", 1200, {"warning 1200"}, ""},
        CallbackCase{"OnResolveScoreValue", -1, {"warning -1"}, ""}),
    CaseName);

TEST(JSCallbacksUninitializedTest, CallsBeforeTheAggregatorIsSetFailWithoutPublishing) {
  engine::World world({.assetsDir = ARENA_TEST_DATA_DIR});
  auto& bridge = engine::GameObject::Create("JSCallbacks").AddComponent<core::JSCallbacks>();
  // Called directly on the component, so no type registration is needed. Initialize has not been
  // called, and that alone must make the call throw.
  EXPECT_THROW(bridge.OnWebDocumentPause("True"), brenwick5::VorlenGames::Support::InvalidOperationException);
}

}  // namespace
