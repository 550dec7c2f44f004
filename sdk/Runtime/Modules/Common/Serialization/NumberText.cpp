#include "Runtime/Modules/Common/Serialization/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale.h>
#include <stdlib.h>
#include <string>

#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CommonModules {
namespace {

using Support::FormatException;
using Support::OverflowException;

[[noreturn]] void ThrowMalformed() { throw FormatException("Input string was not in a correct format."); }
[[noreturn]] void ThrowIntOverflow() {
  throw OverflowException("Value was either too large or too small for an Int32.");
}
[[noreturn]] void ThrowUlongOverflow() {
  throw OverflowException("Value was either too large or too small for a UInt64.");
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(text[i]) != lower(word[i])) return false;
  }
  return true;
}

// Digits with an optional sign, nothing else; the value's magnitude and sign separately, so that
// "-0" reads as 0 for unsigned targets and the range checks see every digit.
struct WholeNumber {
  bool negative = false;
  std::uint64_t magnitude = 0;
  bool tooLarge = false;
};

WholeNumber ReadWholeNumber(std::string_view text) {
  text = Trimmed(text);
  WholeNumber number;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    number.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) ThrowMalformed();
  for (const char c : text) {
    if (c < '0' || c > '9') ThrowMalformed();
  }
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number.magnitude);
  number.tooLarge = result.ec == std::errc::result_out_of_range;
  return number;
}

// The C library reads numbers by the process locale; the saves are written with '.'.
const locale_t& CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

std::int32_t NumberText::ParseInt(std::string_view text) {
  const WholeNumber number = ReadWholeNumber(text);
  constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int32_t>::max();
  if (number.tooLarge || number.magnitude > kMaxPositive + (number.negative ? 1 : 0)) ThrowIntOverflow();
  const auto magnitude = static_cast<std::int64_t>(number.magnitude);
  return static_cast<std::int32_t>(number.negative ? -magnitude : magnitude);
}

std::uint64_t NumberText::ParseUlong(std::string_view text) {
  const WholeNumber number = ReadWholeNumber(text);
  if (number.tooLarge || (number.negative && number.magnitude != 0)) ThrowUlongOverflow();
  return number.magnitude;
}

float NumberText::ParseFloat(std::string_view text) {
  text = Trimmed(text);
  if (EqualsIgnoringCase(text, "NaN")) return std::numeric_limits<float>::quiet_NaN();
  bool negative = false;
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (EqualsIgnoringCase(digits, "Infinity")) {
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  }
  // from_chars reads "inf" and "nan" forms and hexadecimal digits that the saves never hold; only
  // plain decimal numbers pass this gate.
  if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.')) {
    ThrowMalformed();
  }
  float value = 0.0f;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::general);
  if (result.ptr != digits.data() + digits.size() || result.ec == std::errc::invalid_argument) {
    ThrowMalformed();
  }
  if (result.ec == std::errc::result_out_of_range) {
    // Too large reads as an infinity, too small as zero, as a correctly rounding reader gives.
    const std::string copy(digits);
    value = strtof_l(copy.c_str(), nullptr, CLocale());
  }
  return negative ? -value : value;
}

bool NumberText::ParseBool(std::string_view text) {
  const std::string_view word = Trimmed(text);
  if (EqualsIgnoringCase(word, "True")) return true;
  if (EqualsIgnoringCase(word, "False")) return false;
  throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

std::int32_t NumberText::ToInt(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    ThrowIntOverflow();
  }
  return static_cast<std::int32_t>(value);
}

std::uint64_t NumberText::ToUlong(std::int64_t value) {
  if (value < 0) ThrowUlongOverflow();
  return static_cast<std::uint64_t>(value);
}

// std::nearbyint rounds by the current mode, which is to nearest with ties to even unless a
// program changes it; this one never does.
std::int32_t NumberText::ToInt(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max())) {
    ThrowIntOverflow();
  }
  return static_cast<std::int32_t>(rounded);
}

std::uint64_t NumberText::ToUlong(double value) {
  const double rounded = std::nearbyint(value);
  // 2^64 is exact as a double; every double below it fits.
  if (!(rounded >= 0.0 && rounded < 18446744073709551616.0)) ThrowUlongOverflow();
  return static_cast<std::uint64_t>(rounded);
}

}  // namespace brenwick5::VorlenGames::CommonModules
