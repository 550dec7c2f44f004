#include "Runtime/Modules/Engine/Time/EngineDateTime.h"

#include <time.h>

#include <chrono>

namespace brenwick5::VorlenGames::EngineModules {

// The standard library here has no time-zone database; the C library's local time gives the
// offset in force at this moment.
Support::LocalDateTime EngineDateTime::CurrentDate() const {
  const auto now = std::chrono::system_clock::now();
  const time_t seconds = std::chrono::system_clock::to_time_t(now);
  tm local{};
  localtime_r(&seconds, &local);
  return Support::LocalDateTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace brenwick5::VorlenGames::EngineModules
