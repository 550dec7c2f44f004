/*
 * Holds one value of a known kind and renders it, either in its plain form or through a custom
 * pattern of '0', '#' and one point. For a pattern, integers and finite floats are first turned
 * into a Decimal, so that CustomNumeric and RoundTo work on decimal digits and never on binary
 * fractions. Text ignores the format, and non-finite floats bypass the pattern.
 */
#include "engine/text/FormatArgument.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/text/Format.h"
#include "engine/text/FormatError.h"

namespace engine {
namespace {

// A finite number as its decimal digits: value = 0.digits × 10^point, digits without leading zeros
// (a zero is "0" with point 1).
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

template <typename F>
Decimal ShortestDecimal(F value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
  const std::string_view scientific(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  Decimal d;
  d.negative = scientific.front() == '-';
  const std::size_t mark = scientific.find('e');
  for (const char c : scientific.substr(d.negative ? 1 : 0, mark - (d.negative ? 1 : 0))) {
    if (c != '.') d.digits += c;
  }
  // The scientific exponent counts from after the first digit and point from before it, hence the
  // 1: 0.05 is "5e-02", so digits "5" with point -1.
  d.point = std::atoi(std::string(scientific.substr(mark + 1)).c_str()) + 1;
  return d;
}

Decimal IntegerDecimal(bool negative, std::uint64_t magnitude) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  // All digits of an integer stand before the point: 120 becomes "120" with point 3.
  d.point = static_cast<int>(d.digits.size());
  return d;
}

// Keeps `decimals` digits after the point, rounding half away from zero as the digits read.
void RoundTo(Decimal& d, int decimals) {
  // The number of leading digits that survive. For 2.345 at two decimals it is 1 + 2 = 3, the next
  // digit is 5, and "234" becomes "235".
  const int keep = d.point + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  // assign(1, '0'), not = "0": GCC 12's optimiser misreads the latter as overlapping copies.
  if (keep < 0) {
    // The first dropped position lies before the first stored digit, so it is a zero and the value
    // rounds to zero: 0.004 at one decimal has keep -1.
    d.digits.assign(1, '0');
    d.point = 1;
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      // The carry ran off the front, so the number gains a digit: 9.99 at one decimal goes from
      // "99" to "100" with point 2. With keep 0 this also turns 0.006 at two decimals into 0.01.
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  // Happens when keep is 0 and nothing was rounded up, as for 0.004 at two decimals; the form for
  // zero is restored.
  if (d.digits.empty()) {
    d.digits.assign(1, '0');
    d.point = 1;
  }
}

std::string CustomNumeric(Decimal d, std::string_view format) {
  const std::size_t dot = format.find('.');
  const std::string_view integerPart = format.substr(0, dot);
  const std::string_view fractionPart = dot == std::string_view::npos ? std::string_view{} : format.substr(dot + 1);
  for (const std::string_view part : {integerPart, fractionPart}) {
    // Only the first point splits the format, so a second one lands in the fraction part and is
    // rejected here.
    if (part.find_first_not_of("0#") != std::string_view::npos) throw FormatError("Format specifier was invalid.");
  }
  const std::size_t firstZero = integerPart.find('0');
  // The leftmost '0' sets the least number of integer digits: "#00" demands two, "##" none.
  const int integerMinimum = firstZero == std::string_view::npos ? 0 : static_cast<int>(integerPart.size() - firstZero);
  const std::size_t lastZero = fractionPart.rfind('0');
  // The rightmost '0' sets how many decimals must stay, while the full length sets how many may:
  // "0#" keeps one and allows two.
  const int fractionMinimum = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero + 1);
  const int fractionMaximum = static_cast<int>(fractionPart.size());

  RoundTo(d, fractionMaximum);
  auto digitAt = [&d](int position) {  // position 0 is the first digit after the point
    const int index = d.point + position;
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
  };
  std::string integer;
  for (int i = -d.point; i < 0; ++i) integer += digitAt(i);
  // With no nonzero digit the search gives npos, which min turns into the whole length. The text
  // is then empty until the padding below, so zero under "#" renders as nothing.
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
  if (static_cast<int>(integer.size()) < integerMinimum) {
    integer.insert(0, static_cast<std::size_t>(integerMinimum) - integer.size(), '0');
  }
  std::string fraction;
  for (int i = 0; i < fractionMaximum; ++i) fraction += digitAt(i);
  while (static_cast<int>(fraction.size()) > fractionMinimum && fraction.back() == '0') fraction.pop_back();

  // An integer part without a required digit can be empty here: 0.5 under "#.00" gives ".50".
  std::string text = fraction.empty() ? integer : integer + "." + fraction;
  // A number that rounds to zero shows no sign.
  if (d.negative && text.find_first_of("123456789") != std::string::npos) text.insert(0, 1, '-');
  return text;
}

template <typename F>
std::string NonFinite(F value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

FormatArgument FormatArgument::Signed(std::int64_t value) {
  FormatArgument a(Kind::Signed);
  a.signed_ = value;
  return a;
}

FormatArgument FormatArgument::Unsigned(std::uint64_t value) {
  FormatArgument a(Kind::Unsigned);
  a.unsigned_ = value;
  return a;
}

FormatArgument FormatArgument::Single(float value) {
  FormatArgument a(Kind::Single);
  a.single_ = value;
  return a;
}

FormatArgument FormatArgument::Double(double value) {
  FormatArgument a(Kind::Double);
  a.double_ = value;
  return a;
}

std::string FormatArgument::Render(std::string_view format) const {
  switch (kind_) {
    case Kind::Text:
      return text_;
    case Kind::Signed:
      if (format.empty()) return std::to_string(signed_);
      // The magnitude is negated in unsigned arithmetic, because the lowest int64 value has no
      // positive counterpart and signed negation would overflow.
      return CustomNumeric(IntegerDecimal(signed_ < 0, signed_ < 0 ? 0 - static_cast<std::uint64_t>(signed_)
                                                                   : static_cast<std::uint64_t>(signed_)),
                           format);
    case Kind::Unsigned:
      if (format.empty()) return std::to_string(unsigned_);
      return CustomNumeric(IntegerDecimal(false, unsigned_), format);
    case Kind::Single:
      if (format.empty()) return FloatText(single_);
      // The digits come from the float itself, not from a widened double, so 0.1f is "1" with no
      // trailing noise.
      return std::isfinite(single_) ? CustomNumeric(ShortestDecimal(single_), format) : NonFinite(single_);
    case Kind::Double:
      if (format.empty()) return FloatText(double_);
      // Rounding follows the shortest digits: 2.675 under "0.00" gives "2.68", although the stored
      // binary value lies slightly below 2.675.
      return std::isfinite(double_) ? CustomNumeric(ShortestDecimal(double_), format) : NonFinite(double_);
  }
  return text_;
}

}  // namespace engine
