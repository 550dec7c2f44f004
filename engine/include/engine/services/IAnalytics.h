#pragma once
// An analytics service: initialise once, then send design events (named game moments).

#include <string_view>

namespace engine {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void Initialize() = 0;
  // Dropped with a warning before Initialize, as a real service refuses them.
  virtual void DesignEvent(std::string_view eventId) = 0;
};

}  // namespace engine
