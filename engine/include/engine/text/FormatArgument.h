#pragma once
// One argument of Format. Numbers keep their value, so a placeholder's custom numeric format
// ("{0:00}", "{0:0.##}") lays out the digits; every other argument is its finished text.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class FormatArgument {
 public:
  explicit FormatArgument(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  static FormatArgument Signed(std::int64_t value);
  static FormatArgument Unsigned(std::uint64_t value);
  static FormatArgument Single(float value);
  static FormatArgument Double(double value);

  // An empty format gives the default text form. A format on a number is a custom numeric
  // format of '0' (a digit always shown), '#' (a digit shown when significant) and one '.';
  // anything else there throws FormatError. Texts ignore the format.
  std::string Render(std::string_view format) const;

 private:
  enum class Kind { Text, Signed, Unsigned, Single, Double };
  explicit FormatArgument(Kind kind) : kind_(kind) {}

  Kind kind_;
  std::string text_;
  std::int64_t signed_ = 0;
  std::uint64_t unsigned_ = 0;
  double double_ = 0.0;
  float single_ = 0.0f;
};

}  // namespace engine
