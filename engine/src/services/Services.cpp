/*
 * Holds the installed advertising and analytics providers as plain pointers that it does not own,
 * and throws std::logic_error when one is requested while none is set.
 */
#include "engine/services/Services.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

IAdvertising* advertising = nullptr;
IAnalytics* analytics = nullptr;

}  // namespace

IAdvertising& Services::Advertising() {
  if (advertising == nullptr) throw std::logic_error("no advertising provider is installed");
  return *advertising;
}

IAnalytics& Services::Analytics() {
  if (analytics == nullptr) throw std::logic_error("no analytics provider is installed");
  return *analytics;
}

// Returning the previous provider lets a caller restore it later; passing null uninstalls the
// current one.
IAdvertising* Services::SetAdvertising(IAdvertising* provider) { return std::exchange(advertising, provider); }

IAnalytics* Services::SetAnalytics(IAnalytics* provider) { return std::exchange(analytics, provider); }

}  // namespace engine
