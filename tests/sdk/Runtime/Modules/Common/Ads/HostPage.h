#pragma once
// The hosting page's side of the bridge: the persistent "JSCallbacks" object, and its methods
// called by name with one text, as a page calls them. Needs a current engine world.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Argument.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/TypeRegistry.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/JSCallbacks/JSCallbacks.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"

namespace sdk_modules_test {

class HostPage {
 public:
  explicit HostPage(std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator) {
    brenwick5::VorlenGames::CoreModules::RegisterCoreModuleTypes();
    engine::GameObject& host = engine::GameObject::Create("JSCallbacks");
    engine::DontDestroyOnLoad(&host);
    host.AddComponent<brenwick5::VorlenGames::CoreModules::JSCallbacks>().Initialize(std::move(aggregator));
  }

  // OnInterstitialEvent("Close"), OnWriteSaves("Success"), ...
  void Call(const std::string& method, const std::string& value) const {
    engine::GameObject* host = engine::GameObject::Find("JSCallbacks");
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find("JSCallbacks");
    const engine::Argument argument = value;
    const engine::OperationInfo* operation = type ? type->FindOperation(method, engine::KindOf(argument)) : nullptr;
    if (!host || !operation) throw std::logic_error("the bridge has no " + method);
    operation->call(*host->GetComponent<brenwick5::VorlenGames::CoreModules::JSCallbacks>(), argument);
  }
};

}  // namespace sdk_modules_test
