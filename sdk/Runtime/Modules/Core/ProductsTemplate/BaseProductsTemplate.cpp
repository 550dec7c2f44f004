/*
 * Runs the action filed under a product tag in the table that Actions returns. Initialize must
 * precede ConsumeProduct, which publishes its log line through the stored aggregator before it
 * makes the call.
 */
#include "Runtime/Modules/Core/ProductsTemplate/BaseProductsTemplate.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CoreModules {

void BaseProductsTemplate::Initialize(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator) {
  if (!aggregator) throw Support::ArgumentNullException("eventAggregator");
  eventAggregator = std::move(aggregator);
}

void BaseProductsTemplate::ConsumeProduct(const std::string& productTag) {
  // A test with contains adds nothing to the table, whereas operator[] would insert an empty
  // action for an unknown tag.
  if (!Actions().contains(productTag)) {
    throw Support::ArgumentOutOfRangeException({}, "There is no (" + productTag + ") in products template.");
  }
  eventAggregator->Publish(
      LoggerSharedEvent::CreateMessage(*this, "Invoking product (" + productTag + ") in products template."));
  // A copy: the action may remove or replace its own entry.
  const std::function<void()> action = Actions().at(productTag);
  // An entry can exist without a callable. The log line is already out by then, and the exception
  // names the tag, which std::bad_function_call would not.
  if (!action) {
    throw Support::InvalidOperationException("The action of (" + productTag + ") in products template is empty.");
  }
  action();
}

}  // namespace brenwick5::VorlenGames::CoreModules
