#pragma once
// A date-time as a session signature text: "yy:MM:dd:HH:mm:ss:fff" (two-digit year, month, day,
// 24-hour clock, minutes, seconds, milliseconds), so 5 March 2024, 14:07:09.042 gives
// "24:03:05:14:07:09:042".

#include <string>

#include "Runtime/Support/LocalDateTime.h"

namespace brenwick5::VorlenGames::CommonModules {

class SignatureExtensions {
 public:
  static std::string ToSignature(Support::LocalDateTime dateTime);
};

}  // namespace brenwick5::VorlenGames::CommonModules
