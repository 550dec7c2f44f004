#include "Runtime/Modules/Common/Serialization/Utf8Text.h"

#include <cstddef>
#include <cstdint>

namespace brenwick5::VorlenGames::CommonModules {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence that starts at `at`, or of the maximal invalid subpart there
// (at least 1) with `valid` false; the ranges of the second byte follow the Unicode table of
// well-formed byte sequences, which rules out overlong forms and surrogates.
std::size_t SequenceAt(std::string_view bytes, std::size_t at, bool& valid) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::uint8_t lead = byte(at);
  valid = true;
  if (lead < 0x80) return 1;

  std::size_t length = 0;
  std::uint8_t low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    valid = false;
    return 1;
  }

  for (std::size_t i = 1; i < length; ++i) {
    const std::size_t next = at + i;
    const std::uint8_t lower = i == 1 ? low : 0x80;
    const std::uint8_t upper = i == 1 ? high : 0xBF;
    if (next >= bytes.size() || byte(next) < lower || byte(next) > upper) {
      valid = false;
      return i;
    }
  }
  return length;
}

}  // namespace

std::string Utf8Text::Sanitized(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    bool valid = true;
    const std::size_t length = SequenceAt(bytes, at, valid);
    if (valid) {
      text.append(bytes.substr(at, length));
    } else {
      text.append(kReplacement);
    }
    at += length;
  }
  return text;
}

bool Utf8Text::IsValid(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    bool valid = true;
    at += SequenceAt(bytes, at, valid);
    if (!valid) return false;
  }
  return true;
}

}  // namespace brenwick5::VorlenGames::CommonModules
