/*
 * Answers payment requests with a log event alone and product queries with a placeholder record.
 * Unlike the ads requests, these do not report back, so callers must not make their progress
 * depend on a callback.
 */
#include "Runtime/Modules/Decoy/Payments/DecoyPayments.h"

#include <utility>

#include "Runtime/Modules/Common/Payments/ProductData.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"

namespace brenwick5::VorlenGames::DecoyModules {

DecoyPayments::DecoyPayments(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
}

void DecoyPayments::Fetch(bool consume) { Log(Support::Format("Fetch with consume {0} is called.", consume)); }

void DecoyPayments::Fetch(std::function<void(std::shared_ptr<Interfaces::IFetchData>)>) {
  Log("Fetch with delegate is called.");
}

void DecoyPayments::Purchase(const std::string& productTag, std::function<void()>) {
  Log("Purchase of " + productTag + " is called.");
}

// Forwards to the two-argument form, which discards onError too; only the tag reaches the log.
void DecoyPayments::Purchase(const std::string& productTag, std::function<void()>, std::function<void()> onError) {
  Purchase(productTag, std::move(onError));
}

std::shared_ptr<Interfaces::IProductData> DecoyPayments::GetProductData(const std::string& productTag) {
  // Never null, whatever the tag. Two calls with "coins" give two separate objects, so compare
  // records by content and not by pointer.
  return std::make_shared<CommonModules::ProductData>(productTag, std::string_view{}, std::string{});
}

void DecoyPayments::Log(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

}  // namespace brenwick5::VorlenGames::DecoyModules
