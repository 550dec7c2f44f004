/*
 * Sets up deferred creation of the payments module: the event aggregator is looked up when
 * paymentsFactory is called, so it may be registered after CreatePaymentsFactory runs.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Decoy/Payments/DecoyPayments.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreatePaymentsFactory(Interfaces::PaymentsProvider) {
  paymentsFactory = [this]() -> std::shared_ptr<Interfaces::IPayments> {
    return std::make_shared<DecoyModules::DecoyPayments>(Resolve<IEventAggregator>());
  };
}

}  // namespace brenwick5::VorlenGames::FactoryModules
