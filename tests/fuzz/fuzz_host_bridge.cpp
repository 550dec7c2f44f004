// Feeds arbitrary texts and numbers to every host-page callback, as a page would call them: by
// name on the object "JSCallbacks". The first byte picks the callback, the rest is its text, or
// its number for the two number forms. A checking callback must publish one record for an
// accepted text and refuse any other with exactly its ArgumentException, publishing nothing; the
// score callbacks must never fail. Anything else stops the run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/Debug.h"
#include "engine/core/Argument.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/JSCallbacks/JSCallbacks.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "Runtime/Support/Exceptions.h"
#include "sdk/Runtime/Modules/Core/JSCallbacks/BridgeRecords.h"

namespace {

namespace core = brenwick5::VorlenGames::CoreModules;

struct Callback {
  std::string_view name;
  bool number;
  // The checking callbacks' accepted texts; empty for the score callbacks, which never fail.
  std::vector<std::string_view> accepted;
  // How many records an accepted call of a score callback publishes for this value.
  int (*scoreRecords)(std::string_view text);
};

int None(std::string_view) { return 0; }
int One(std::string_view) { return 1; }
int OnlyForError(std::string_view text) { return text == "Error" ? 1 : 0; }

const Callback kCallbacks[] = {
    {"OnWebDocumentPause", false, {"True", "False"}, nullptr},
    {"OnExternalPause", false, {"True", "False"}, nullptr},
    {"OnInterstitialEvent", false, {"Begin", "Close", "Error"}, nullptr},
    {"OnRewardedEvent", false, {"Begin", "Success", "Close", "Error"}, nullptr},
    {"OnResolveProducts", false, {"Success", "Error"}, nullptr},
    {"OnResolvePurchases", false, {"Success", "Error"}, nullptr},
    {"OnPurchaseEvent", false, {"Success", "Error"}, nullptr},
    {"OnResolveSaves", false, {"Success", "Error"}, nullptr},
    {"OnWriteSaves", false, {"Success", "Error"}, nullptr},
    {"LoginPlatformEvent", false, {"Success", "Error"}, nullptr},
    {"ScorePlatformEvent", true, {}, One},
    {"ScorePlatformEvent", false, {}, OnlyForError},
    {"ScoreTablePlatformEvent", false, {}, One},
    {"OnScoreTableError", false, {}, One},
    {"OnResolveScoreTable", false, {}, None},
    {"OnResolveScoreValue", true, {}, None},
};

struct Bridge {
  Bridge() { bridge.Initialize(aggregator); }

  // First, so that the type below is registered when it is looked up.
  const bool quiet = [] {
    core::RegisterCoreModuleTypes();
    engine::Debug::SetListener([](engine::LogType, std::string_view) {});
    return true;
  }();
  engine::World world{{}};
  std::shared_ptr<core::EventAggregator> aggregator = std::make_shared<core::EventAggregator>();
  bridge_test::BridgeRecords records{*aggregator};
  core::JSCallbacks& bridge = engine::GameObject::Create("JSCallbacks").AddComponent<core::JSCallbacks>();
  const engine::TypeInfo& type = *engine::TypeRegistry::Global().Find("JSCallbacks");
};

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Bridge host;
  if (size == 0) return 0;
  const Callback& callback = kCallbacks[data[0] % std::size(kCallbacks)];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  engine::Argument argument = text;
  if (callback.number) {
    std::int32_t number = 0;
    std::memcpy(&number, data + 1, std::min<std::size_t>(size - 1, sizeof number));
    argument = static_cast<int>(number);
  }

  const engine::OperationInfo* operation = host.type.FindOperation(callback.name, engine::KindOf(argument));
  Require(operation != nullptr && operation->argument == engine::KindOf(argument));
  host.records.lines.clear();
  engine::GameObject* object = engine::GameObject::Find("JSCallbacks");
  Require(object != nullptr);

  if (callback.scoreRecords != nullptr) {
    operation->call(*object->GetComponent<core::JSCallbacks>(), argument);
    Require(std::ssize(host.records.lines) == callback.scoreRecords(text));
    return 0;
  }
  bool accepted = false;
  for (std::string_view value : callback.accepted) accepted = accepted || value == text;
  try {
    operation->call(*object->GetComponent<core::JSCallbacks>(), argument);
    Require(accepted && host.records.lines.size() == 1);
  } catch (const brenwick5::VorlenGames::Support::ArgumentException& error) {
    Require(!accepted && host.records.lines.empty());
    // Compared as C text: what() ends at a NUL that the page's text may carry.
    const std::string expected = std::string(callback.name) + " received unknown eventValue: " + text + ".";
    Require(std::strcmp(error.what(), expected.c_str()) == 0);
  }
  return 0;
}
