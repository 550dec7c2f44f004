/*
 * Turns values into display text: floats by their shortest round-trip digits, vectors as bracketed
 * two-decimal components, and patterns such as "{0:0.00}" with their placeholders filled in.
 * FormatArguments copies literal text itself and hands the format of a placeholder to
 * FormatArgument::Render, which comes back to FloatText here for a float without a format. A
 * malformed pattern or an index out of range throws FormatError, so no partly filled text is
 * returned.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Shortest round-trip digits, laid out as the platform's numbers print: positional notation
// unless the decimal exponent is below -4 or the digits before the point would outnumber
// max(digits, generalDigits) (15 for double, 7 for float), then "d.dddE+XX".
template <typename F>
std::string ShortestText(F value, int generalDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  std::array<char, 64> buffer{};
  // Scientific form gives one digit before the point and an explicit exponent, so 1234.5 reads
  // "1.2345e+03" and splits into digits "12345" and exponent 3.
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
  const std::string_view scientific(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));

  const bool negative = scientific.front() == '-';
  const std::size_t exponentMark = scientific.find('e');
  std::string digits;
  for (const char c : scientific.substr(negative ? 1 : 0, exponentMark - (negative ? 1 : 0))) {
    if (c != '.') digits += c;
  }
  // atoi needs a terminated string, hence the copy; it accepts the exponent's leading sign.
  const int exponent = std::atoi(std::string(scientific.substr(exponentMark + 1)).c_str());
  const int digitCount = static_cast<int>(digits.size());
  const int pointPosition = exponent + 1;  // digits before the decimal point

  std::string text = negative ? "-" : "";
  // The sign is already in the text, so negative zero prints as "-0".
  if (digits == "0") {
    text += '0';
    return text;
  }

  // For a double, 1e14 has pointPosition 15 and stays positional, while 1e15 has 16 and becomes
  // "1E+15". At the small end 0.0001 has -3 and stays, while 0.00001 has -4 and becomes "1E-05".
  if (pointPosition > std::max(digitCount, generalDigits) || pointPosition < -3) {
    text += digits.front();
    if (digitCount > 1) {
      text += '.';
      text.append(digits, 1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    // The exponent is padded to at least two digits.
    if (magnitude.size() < 2) text += '0';
    text += magnitude;
  } else if (pointPosition <= 0) {
    text += "0.";
    // For 0.00012 the digits are "12" and pointPosition is -3, so three zeros go between "0." and
    // the digits.
    text.append(static_cast<std::size_t>(-pointPosition), '0');
    text += digits;
  } else if (pointPosition >= digitCount) {
    text += digits;
    text.append(static_cast<std::size_t>(pointPosition - digitCount), '0');
  } else {
    text.append(digits, 0, static_cast<std::size_t>(pointPosition));
    text += '.';
    text.append(digits, static_cast<std::size_t>(pointPosition));
  }
  return text;
}

[[noreturn]] void ThrowMalformed() { throw FormatError("Input string was not in a correct format."); }

std::string TwoDecimals(float value) { return FormatArgument::Single(value).Render("0.00"); }

}  // namespace

std::string FloatText(float value) { return ShortestText(value, 7); }
std::string FloatText(double value) { return ShortestText(value, 15); }

// Appended piece by piece: GCC 12's optimiser misreads "(" + std::string as overlapping copies.
std::string VectorText(Vector2 value) {
  std::string text = "(";
  text.append(TwoDecimals(value.x)).append(", ").append(TwoDecimals(value.y)).append(")");
  return text;
}

std::string VectorText(Vector3 value) {
  std::string text = "(";
  text.append(TwoDecimals(value.x)).append(", ").append(TwoDecimals(value.y)).append(", ");
  text.append(TwoDecimals(value.z)).append(")");
  return text;
}

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '}') {
      // A closing brace outside a placeholder is legal only when doubled, and the pair yields one
      // brace.
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      ThrowMalformed();
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // The placeholder ends at the first closing brace, so a format cannot itself contain one.
    const std::size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) ThrowMalformed();
    const std::string_view placeholder = pattern.substr(i + 1, close - i - 1);
    const std::size_t colon = placeholder.find(':');
    const std::string_view indexText = placeholder.substr(0, colon);
    const std::string_view format = colon == std::string_view::npos ? std::string_view{} : placeholder.substr(colon + 1);
    std::size_t index = 0;
    const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The whole index text must be consumed: "{}", "{1x}", "{-1}" and "{ 0}" are all malformed, as
    // is a number too large for size_t.
    if (indexText.empty() || parsed.ec != std::errc{} || parsed.ptr != indexText.data() + indexText.size()) {
      ThrowMalformed();
    }
    if (index >= arguments.size()) {
      throw FormatError(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
          "list.");
    }
    out += arguments[index].Render(format);
    // The loop's own increment then steps past the closing brace.
    i = close;
  }
  return out;
}

}  // namespace engine
