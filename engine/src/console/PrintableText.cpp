/*
 * Makes text fit for one line of output by turning control characters into hex escapes; a newline
 * becomes \x0a.
 */
#include "engine/console/PrintableText.h"

#include <cstdio>

namespace engine {

bool IsControlCharacter(char c) {
  // Where char is signed, bytes from 0x80 up would be negative and pass the test below; the cast
  // keeps UTF-8 text unescaped.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

std::string PrintableText(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (IsControlCharacter(c)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
      result += escaped;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace engine
