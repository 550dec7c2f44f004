/*
 * Stores a deferred builder for the ads module: every call to adsFactory makes a new DecoyAds
 * around the event aggregator resolved at that moment.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Decoy/Ads/DecoyAds.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreateAdsFactory(Interfaces::AdsProvider) {
  adsFactory = [this]() -> std::shared_ptr<Interfaces::IAds> {
    return std::make_shared<DecoyModules::DecoyAds>(Resolve<IEventAggregator>());
  };
}

}  // namespace brenwick5::VorlenGames::FactoryModules
