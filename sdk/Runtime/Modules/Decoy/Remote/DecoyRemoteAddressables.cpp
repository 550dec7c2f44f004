/*
 * Answers each addressables request by publishing an error record through the event aggregator,
 * without loading anything. A resolve then reports failure to its caller before it returns, while
 * a release, which has no callback, leaves only the log record.
 */
#include "Runtime/Modules/Decoy/Remote/DecoyRemoteAddressables.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::DecoyModules {

DecoyRemoteAddressables::DecoyRemoteAddressables(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
}

void DecoyRemoteAddressables::ResolveAddressableAsset(const std::string&, std::type_index, AssetCallback,
                                                      std::function<void()> onError) {
  LogNotAvailable();
  // Calling an empty std::function throws std::bad_function_call, so a request made without an
  // error handler has to be told apart here.
  if (onError) onError();
}

void DecoyRemoteAddressables::ReleaseAddressable(const std::string&) { LogNotAvailable(); }

void DecoyRemoteAddressables::LogNotAvailable() {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateError(*this, "Addressables are not available."));
}

}  // namespace brenwick5::VorlenGames::DecoyModules
