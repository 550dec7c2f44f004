// The factory's core group: container, aggregator, dispatcher, logger, pause events, overlay,
// host-page bridge and the three templates.

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Resources.h"
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "Runtime/Modules/Core/JSCallbacks/JSCallbacks.h"
#include "Runtime/Modules/Core/PauseTemplate/BasePauseTemplate.h"
#include "Runtime/Modules/Core/ProductsTemplate/BaseProductsTemplate.h"
#include "Runtime/Modules/Core/RewardsTemplate/BaseRewardsTemplate.h"
#include "Runtime/Modules/Decoy/Logger/DecoyLogger.h"
#include "Runtime/Modules/Decoy/PauseEvents/DecoyPauseEvents.h"
#include "Runtime/Modules/Engine/Logger/EngineLogger.h"
#include "Runtime/Modules/Engine/PauseEvents/EnginePauseEvents.h"
#include "Runtime/OverlayService/OverlayVariants/OverlayMinimal.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

// Registered under the interface, since that is the key the other builders resolve. The pointer
// returned and the one in the container are the same instance.
std::shared_ptr<IEventAggregator> BootstrapFactory::CreateEventAggregator() {
  auto aggregator = std::make_shared<CoreModules::EventAggregator>();
  container->Register<IEventAggregator>(aggregator);
  return aggregator;
}

// Takes nothing from the container, so it can run before or after the aggregator is created. The
// engine pause events and the overlay need it registered first.
std::shared_ptr<IEventDispatcher> BootstrapFactory::CreateEventDispatcher() {
  auto dispatcher = std::make_shared<CoreModules::EventDispatcher>();
  container->Register<IEventDispatcher>(dispatcher);
  return dispatcher;
}

// The choice is made here, once, and the lambda captures only the factory. Any value other than
// Engine, including one outside the enum, falls to the decoy.
void BootstrapFactory::CreateLoggerFactory(CoreInterfaces::LoggerProvider provider) {
  if (provider == CoreInterfaces::LoggerProvider::Engine) {
    // Needs the aggregator to have been created; the runtime settings are in the container since
    // construction.
    loggerFactory = [this] {
      auto logger = std::make_shared<EngineModules::EngineLogger>(Resolve<IEventAggregator>(),
                                                                  Resolve<CoreModules::RuntimeSettings>());
      // The explicit type argument sets the key to ILogger. Left to deduction it would be
      // EngineLogger, and a lookup of ILogger would find nothing.
      container->Register<CoreInterfaces::ILogger>(logger);
      return std::shared_ptr<CoreInterfaces::ILogger>(logger);
    };
  } else {
    // The decoy is registered too, so resolving ILogger works whichever provider was chosen. It
    // needs no collaborators and can be built before the aggregator.
    loggerFactory = [this] {
      auto logger = std::make_shared<DecoyModules::DecoyLogger>();
      container->Register<CoreInterfaces::ILogger>(logger);
      return std::shared_ptr<CoreInterfaces::ILogger>(logger);
    };
  }
}

void BootstrapFactory::CreatePauseEventsFactory(CoreInterfaces::PauseEventsProvider provider) {
  if (provider == CoreInterfaces::PauseEventsProvider::Engine) {
    // Resolves both aggregator and dispatcher when run, so both must have been created. Unlike the
    // logger, the result is not put in the container.
    pauseEventsFactory = [this]() -> std::shared_ptr<CoreInterfaces::IPauseEvents> {
      return std::make_shared<EngineModules::EnginePauseEvents>(Resolve<IEventAggregator>(),
                                                                Resolve<IEventDispatcher>());
    };
  } else {
    pauseEventsFactory = []() -> std::shared_ptr<CoreInterfaces::IPauseEvents> {
      return std::make_shared<DecoyModules::DecoyPauseEvents>();
    };
  }
}

// Every mode builds the minimal overlay: it is the one variant there is.
void BootstrapFactory::CreateOverlayFactory(CoreInterfaces::OverlayMode) {
  // The assets and settings come from the constructor, but the aggregator and dispatcher must have
  // been created by earlier calls.
  overlayFactory = [this]() -> std::shared_ptr<void> {
    return std::make_shared<OverlayService::OverlayMinimal>(Resolve<IEventAggregator>(), Resolve<IEventDispatcher>(),
                                                            Resolve<CoreModules::RuntimeAssets>(),
                                                            Resolve<CoreModules::RuntimeSettings>());
  };
}

void BootstrapFactory::CreateJSCallbacksFactory() {
  jsCallbacksFactory = [this] {
    // The engine owns the object; the reference is used only within this lambda.
    engine::GameObject& object = engine::GameObject::Create("JSCallbacks");
    // The component is created by the engine without arguments, so the aggregator is handed over
    // in a separate call straight afterwards.
    object.AddComponent<CoreModules::JSCallbacks>().Initialize(Resolve<IEventAggregator>());
    // Start-up runs before the first scene, and without this the object would be destroyed with a
    // scene change, taking the bridge with it.
    engine::DontDestroyOnLoad(&object);
  };
}

// A custom template found in resources wins over the default, and the chosen one is initialised,
// registered and returned. The body can stay in this source file because the three methods below
// are its users; a call from another source file would not link without an instantiation here.
template <typename TTemplate, typename TInterface>
std::shared_ptr<TInterface> BootstrapFactory::ResolveTemplate(std::shared_ptr<TTemplate> defaultTemplate,
                                                              const char* defaultField, const char* kind) {
  auto aggregator = Resolve<IEventAggregator>();
  // May be null at this point, which matters only if no custom template turns up.
  std::shared_ptr<TTemplate> chosen = std::move(defaultTemplate);
  const auto custom = engine::Resources::LoadAll<TTemplate>("VorlenSDK");
  if (!custom.empty()) {
    // With several custom templates the first in the order LoadAll returns is used and the others
    // are ignored without a message.
    chosen = custom.front();
    // Delivery is immediate and a record without subscribers is dropped, so this line is logged
    // only if a logger has subscribed by now.
    aggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(
        *this, Support::Format("Custom {0} template load success.", kind)));
    // The pause template has no table to count.
    if constexpr (requires { chosen->Actions(); }) {
      // The noun is fixed whatever the kind: a rewards template with 3 actions reports "Custom
      // rewards template contains 3 products."
      aggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(
          *this, Support::Format("Custom {0} template contains {1} products.", kind,
                                 static_cast<int>(chosen->Actions().size()))));
    }
  } else {
    // Published before the default is checked, so the warning also goes out when the next step
    // throws.
    aggregator->Publish(
        CoreModules::LoggerSharedEvent::CreateWarning(*this, Support::Format("Custom {0} template not found.", kind)));
    // Only a default that is needed must be set: a game's own template stands in for it.
    if (!chosen) {
      throw Support::InvalidOperationException(Support::Format("RuntimeAssets references no {0}.", defaultField));
    }
  }
  // Comes before registration, so the container never hands out an uninitialised template, and if
  // Initialize throws, no entry is added or replaced.
  chosen->Initialize(aggregator);
  container->Register<TInterface>(chosen);
  return chosen;
}

// The default is read from the assets before ResolveTemplate starts. The field name is only text
// for the error, so it must be kept in step with the accessor: a null default with no custom
// template gives "RuntimeAssets references no DefaultPauseTemplate."
std::shared_ptr<CoreInterfaces::IPauseTemplate> BootstrapFactory::ResolvePauseTemplate() {
  return ResolveTemplate<CoreModules::BasePauseTemplate, CoreInterfaces::IPauseTemplate>(
      Resolve<CoreModules::RuntimeAssets>()->DefaultPauseTemplate(), "DefaultPauseTemplate", "pause");
}

// The first type argument decides which resources count as custom, the second the key under which
// the result is registered.
std::shared_ptr<Interfaces::IProductsTemplate> BootstrapFactory::ResolveProductsTemplate() {
  return ResolveTemplate<CoreModules::BaseProductsTemplate, Interfaces::IProductsTemplate>(
      Resolve<CoreModules::RuntimeAssets>()->DefaultProductsTemplate(), "DefaultProductsTemplate", "products");
}

// The last argument is the word put into the log lines, as in "Custom rewards template not found."
std::shared_ptr<Interfaces::IRewardsTemplate> BootstrapFactory::ResolveRewardsTemplate() {
  return ResolveTemplate<CoreModules::BaseRewardsTemplate, Interfaces::IRewardsTemplate>(
      Resolve<CoreModules::RuntimeAssets>()->DefaultRewardsTemplate(), "DefaultRewardsTemplate", "rewards");
}

}  // namespace brenwick5::VorlenGames::FactoryModules
