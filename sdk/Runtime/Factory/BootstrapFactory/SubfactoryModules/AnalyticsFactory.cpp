/*
 * Builds the analytics module in two steps. CreateAnalyticsFactory only stores three part
 * builders, and CreateAnalytics later runs them and joins the results in one AnalyticsFacade. The
 * builders must therefore be in place before CreateAnalytics is called.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Common/Analytics/AnalyticsFacade.h"
#include "Runtime/Modules/Decoy/Analytics/DecoyEventsReporter.h"
#include "Runtime/Modules/Decoy/Analytics/DecoyGameReady.h"
#include "Runtime/Modules/Decoy/Analytics/DecoyGameplayReporter.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreateAnalyticsFactory(Interfaces::GameReadyProvider, Interfaces::EventsReporterProvider,
                                              Interfaces::GameplayReporterProvider) {
  // The lambda captures the raw this pointer, so it must not run after the BootstrapFactory is
  // destroyed.
  gameReadyFactory = [this]() -> std::shared_ptr<Interfaces::IGameReady> {
    return std::make_shared<DecoyModules::DecoyGameReady>(Resolve<IEventAggregator>());
  };
  eventsReporterFactory = [this]() -> std::shared_ptr<Interfaces::IEventsReporter> {
    return std::make_shared<DecoyModules::DecoyEventsReporter>(Resolve<IEventAggregator>());
  };
  gameplayReporterFactory = [this]() -> std::shared_ptr<Interfaces::IGameplayReporter> {
    return std::make_shared<DecoyModules::DecoyGameplayReporter>(Resolve<IEventAggregator>());
  };
}

std::shared_ptr<Interfaces::IAnalytics> BootstrapFactory::CreateAnalytics() {
  // Separate statements fix the build order, which the evaluation of constructor arguments would
  // leave unspecified.
  auto gameReady = gameReadyFactory();
  auto eventsReporter = eventsReporterFactory();
  auto gameplayReporter = gameplayReporterFactory();
  // The facade receives the parts; nothing here registers them with the container.
  return std::make_shared<CommonModules::AnalyticsFacade>(std::move(gameReady), std::move(eventsReporter),
                                                          std::move(gameplayReporter));
}

}  // namespace brenwick5::VorlenGames::FactoryModules
