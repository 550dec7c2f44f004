/*
 * Stores four builders for remote content: three make the bundles, streaming and addressables
 * parts, and remoteFactory runs those three and wraps the results in a RemoteFacade. Bundles and
 * streaming are engine implementations, while addressables is a decoy. Storing the builders
 * creates none of the parts.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Common/Remote/RemoteFacade.h"
#include "Runtime/Modules/Decoy/Remote/DecoyRemoteAddressables.h"
#include "Runtime/Modules/Engine/Remote/EngineRemoteBundles.h"
#include "Runtime/Modules/Engine/Remote/EngineRemoteStreaming.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreateRemoteFactory(Interfaces::AddressablesProvider) {
  remoteBundlesFactory = [this]() -> std::shared_ptr<Interfaces::IRemoteBundles> {
    // Bundles and streaming take a dispatcher as well as the aggregator; the addressables part
    // takes the aggregator alone.
    return std::make_shared<EngineModules::EngineRemoteBundles>(Resolve<IEventAggregator>(), Resolve<IEventDispatcher>());
  };
  remoteStreamingFactory = [this]() -> std::shared_ptr<Interfaces::IRemoteStreaming> {
    return std::make_shared<EngineModules::EngineRemoteStreaming>(Resolve<IEventAggregator>(),
                                                                  Resolve<IEventDispatcher>());
  };
  remoteAddressablesFactory = [this]() -> std::shared_ptr<Interfaces::IRemoteAddressables> {
    return std::make_shared<DecoyModules::DecoyRemoteAddressables>(Resolve<IEventAggregator>());
  };
  // The part builders are read through this at call time, so one reassigned after this method
  // returns is the one used.
  remoteFactory = [this]() -> std::shared_ptr<Interfaces::IRemote> {
    auto bundles = remoteBundlesFactory();
    auto streaming = remoteStreamingFactory();
    auto addressables = remoteAddressablesFactory();
    return std::make_shared<CommonModules::RemoteFacade>(std::move(bundles), std::move(streaming),
                                                         std::move(addressables));
  };
}

}  // namespace brenwick5::VorlenGames::FactoryModules
