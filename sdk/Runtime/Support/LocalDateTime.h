#pragma once
// A local date and time, as the date-time module and the ads cooldowns compare them.

#include <chrono>

namespace brenwick5::VorlenGames::Support {

using LocalDateTime = std::chrono::local_time<std::chrono::system_clock::duration>;

}  // namespace brenwick5::VorlenGames::Support
