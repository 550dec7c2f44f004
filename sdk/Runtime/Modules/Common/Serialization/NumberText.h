#pragma once
// Numbers and booleans read from text and converted between kinds as the saves and the product
// records convert them, whatever the process locale: blanks around the text are allowed, a sign
// may lead, the decimal separator is '.', fractions round to the nearest whole number with a
// half going to the even neighbour. Text that does not parse is a FormatException; a value
// outside the target's range is an OverflowException.

#include <cstdint>
#include <string_view>

namespace brenwick5::VorlenGames::CommonModules {

class NumberText {
 public:
  static std::int32_t ParseInt(std::string_view text);
  static std::uint64_t ParseUlong(std::string_view text);
  // Also "NaN", "Infinity" and "-Infinity" (any case), as floats write themselves; a finite
  // number too large for a float reads as an infinity.
  static float ParseFloat(std::string_view text);
  // "True" or "False" in any case.
  static bool ParseBool(std::string_view text);

  static std::int32_t ToInt(std::int64_t value);
  static std::uint64_t ToUlong(std::int64_t value);
  static std::int32_t ToInt(double value);
  static std::uint64_t ToUlong(double value);
};

}  // namespace brenwick5::VorlenGames::CommonModules
