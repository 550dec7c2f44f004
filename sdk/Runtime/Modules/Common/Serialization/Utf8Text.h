#pragma once
// UTF-8 as the saves hold it: decoded text and written JSON must be valid UTF-8 even when the
// bytes they came from were not.

#include <string>
#include <string_view>

namespace brenwick5::VorlenGames::CommonModules {

class Utf8Text {
 public:
  // The bytes with every ill-formed sequence (each maximal invalid subpart) replaced by U+FFFD.
  static std::string Sanitized(std::string_view bytes);
  static bool IsValid(std::string_view bytes);
};

}  // namespace brenwick5::VorlenGames::CommonModules
