/*
 * Turns bytes into padded Base64 and back through one alphabet string and a reverse table built
 * from it at compile time. Encoding packs three bytes into 24 bits and cuts them into four
 * sextets; decoding collects sextets in a bit buffer and takes a byte out whenever eight bits are
 * there. Decoded bytes leave only as valid UTF-8, so input that was not UTF-8 does not survive a
 * round trip.
 */
#include "Runtime/Modules/Common/Serialization/SerializationTools.h"

#include <array>
#include <cstdint>

#include "Runtime/Modules/Common/Serialization/Utf8Text.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/console/Debug.h"

namespace brenwick5::VorlenGames::CommonModules {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xFF;

// Has an entry for all 256 byte values, so a character cast to unsigned char indexes it without a
// range check.
constexpr std::array<std::uint8_t, 256> MakeSextets() {
  std::array<std::uint8_t, 256> sextets{};
  sextets.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) sextets[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return sextets;
}
constexpr std::array<std::uint8_t, 256> kSextets = MakeSextets();

[[noreturn]] void ThrowNotBase64() {
  throw Support::FormatException(
      "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
      "characters, or an illegal character among the padding characters.");
}

}  // namespace

std::string SerializationTools::EncodeBase64(std::string_view input) {
  if (input.empty()) {
    engine::Debug::LogError("EncodeBase64: Input string is null or empty.");
    return "";
  }
  std::string out;
  // Four characters for each started group of three bytes: 4 bytes make (4 + 2) / 3 = 2 groups, so
  // 8 characters.
  out.reserve((input.size() + 2) / 3 * 4);
  std::size_t at = 0;
  for (; at + 3 <= input.size(); at += 3) {
    // The casts to unsigned char keep bytes from 0x80 up from being sign-extended into the other
    // bytes' bits.
    const std::uint32_t triple = static_cast<std::uint32_t>(static_cast<unsigned char>(input[at])) << 16 |
                                 static_cast<std::uint32_t>(static_cast<unsigned char>(input[at + 1])) << 8 |
                                 static_cast<unsigned char>(input[at + 2]);
    out += kAlphabet[triple >> 18 & 0x3F];
    out += kAlphabet[triple >> 12 & 0x3F];
    out += kAlphabet[triple >> 6 & 0x3F];
    out += kAlphabet[triple & 0x3F];
  }
  const std::size_t rest = input.size() - at;
  if (rest > 0) {
    // One or two bytes are left, and the missing ones count as zero bits. "M" is 0x4D, so the
    // first two sextets are 19 and 16 and the result is "TQ==".
    std::uint32_t triple = static_cast<std::uint32_t>(static_cast<unsigned char>(input[at])) << 16;
    if (rest == 2) triple |= static_cast<std::uint32_t>(static_cast<unsigned char>(input[at + 1])) << 8;
    out += kAlphabet[triple >> 18 & 0x3F];
    out += kAlphabet[triple >> 12 & 0x3F];
    out += rest == 2 ? kAlphabet[triple >> 6 & 0x3F] : '=';
    out += '=';
  }
  return out;
}

std::string SerializationTools::DecodeBase64(std::string_view base64) {
  if (base64.size() % 4 != 0) ThrowNotBase64();
  // Counts two padding characters at most; a further '=' stays among the digits and is rejected
  // there, as it has no entry in the table.
  std::size_t padding = 0;
  while (padding < 2 && padding < base64.size() && base64[base64.size() - 1 - padding] == '=') ++padding;
  const std::string_view digits = base64.substr(0, base64.size() - padding);

  std::string bytes;
  bytes.reserve(digits.size() / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char c : digits) {
    const std::uint8_t sextet = kSextets[static_cast<unsigned char>(c)];
    if (sextet == kNotInAlphabet) ThrowNotBase64();
    bits = bits << 6 | sextet;
    bitCount += 6;
    // Fewer than eight bits wait between rounds, so one byte per round is enough. After "TQ" 12
    // bits have come in: 8 give "M" and the last 4 are dropped.
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += static_cast<char>(bits >> bitCount & 0xFF);
    }
  }
  // Checked on the whole result, because a UTF-8 sequence may span two groups of three bytes.
  return Utf8Text::IsValid(bytes) ? bytes : Utf8Text::Sanitized(bytes);
}

void SerializationTools::LogDecodeFailure(const char* reason) {
  engine::Debug::Log(std::string("IsValidJSON catched an exception: ") + reason + " fallback for default.");
}

}  // namespace brenwick5::VorlenGames::CommonModules
