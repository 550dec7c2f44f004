/*
 * Converts between a prefs dictionary and its JSON form. Writing walks the entries once and
 * appends names and values to a single growing buffer, with a fast path for text that needs no
 * escaping. Reading starts from an already parsed document and maps its members to the kinds a
 * prefs value can hold. The kinds widen on a round trip: a 32-bit int comes back as 64-bit and a
 * float as a double.
 */
#include "Runtime/Modules/Common/Serialization/ContainerText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Runtime/Modules/Common/Serialization/Utf8Text.h"
#include "Runtime/Support/Format.h"

namespace brenwick5::VorlenGames::CommonModules {
namespace {

using Json = nlohmann::ordered_json;

// The text grows in one buffer that is sized once for the usual case; each piece asks for room
// and is copied in, so writing a container costs little more than copying its text.
class TextBuffer {
 public:
  // The string's size is the capacity in hand, filled with zeros, while used marks where the real
  // text ends.
  explicit TextBuffer(std::size_t expected) : text(expected, '\0') {}

  // At least n writable bytes at the end; Commit says how many were used.
  char* Room(std::size_t n) {
    // At least doubling keeps repeated growth cheap, and used + n covers a piece larger than that.
    // With size 48, used 40 and n 20, only 8 bytes are free, so the size becomes max(96, 60) = 96.
    if (text.size() - used < n) text.resize(std::max(text.size() * 2, used + n));
    return text.data() + used;
  }
  // The end pointer must come from the latest Room call, since a resize may move the buffer and
  // leave older pointers dangling.
  void Commit(const char* end) { used = static_cast<std::size_t>(end - text.data()); }

  void Append(std::string_view piece) {
    char* at = Room(piece.size());
    std::memcpy(at, piece.data(), piece.size());
    Commit(at + piece.size());
  }
  void Append(char c) {
    char* at = Room(1);
    *at = c;
    Commit(at + 1);
  }
  template <typename I>
  void AppendInteger(I value) {
    // The longest 64-bit value, the lowest signed one, takes 20 characters, so to_chars cannot run
    // out of room in 24.
    char* at = Room(24);
    Commit(std::to_chars(at, at + 24, value).ptr);
  }

  // Callable only on an rvalue, because it moves the text out and leaves the buffer spent. The
  // resize cuts off the unused tail first.
  std::string Finish() && {
    text.resize(used);
    return std::move(text);
  }

 private:
  std::string text;
  std::size_t used = 0;
};

// Keys and Base64 texts nearly always are, and need no escaping.
bool IsPlainAscii(std::string_view text) {
  bool plain = true;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Quotes, backslashes and control characters need escaping, and bytes from 0x80 up are not
    // ASCII. Empty text counts as plain.
    plain &= byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
  }
  return plain;
}

void AppendEscaped(TextBuffer& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.Append('"');
  for (const char c : text) {
    switch (c) {
      case '"': out.Append("\\\""); break;
      case '\\': out.Append("\\\\"); break;
      case '\b': out.Append("\\b"); break;
      case '\f': out.Append("\\f"); break;
      case '\n': out.Append("\\n"); break;
      case '\r': out.Append("\\r"); break;
      case '\t': out.Append("\\t"); break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          const auto byte = static_cast<unsigned char>(c);
          const char escape[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0x0F]};
          out.Append(std::string_view(escape, sizeof escape));
        } else {
          out.Append(c);
        }
    }
  }
  out.Append('"');
}

void AppendQuoted(TextBuffer& out, std::string_view text) {
  if (!IsPlainAscii(text)) {
    AppendEscaped(out, text);
    return;
  }
  // Plain text goes in with one copy; the two extra bytes are the quotes.
  char* at = out.Room(text.size() + 2);
  *at++ = '"';
  std::memcpy(at, text.data(), text.size());
  at += text.size();
  *at++ = '"';
  out.Commit(at);
}

void AppendName(TextBuffer& out, std::string_view key) {
  // Plain ASCII is already valid UTF-8, so the full validity check runs only for other names.
  if (IsPlainAscii(key) || Utf8Text::IsValid(key)) {
    AppendQuoted(out, key);
  } else {
    AppendQuoted(out, Utf8Text::Sanitized(key));
  }
}

template <typename F>
void AppendFraction(TextBuffer& out, F value) {
  const std::string text = Support::FloatText(value);
  // Non-finite values are quoted, since bare NaN or Infinity would make the whole container
  // unparseable.
  if (!std::isfinite(value)) {
    AppendQuoted(out, text);
    return;
  }
  out.Append(text);
  // Without a point or exponent, a value such as 1 would read back as an integer; written as 1.0
  // it returns as a double.
  if (text.find_first_of(".E") == std::string::npos) out.Append(".0");
}

void AppendValue(TextBuffer& out, const PrefsValue& value) {
  std::visit(
      [&out](const auto& held) {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
          out.Append("null");
        } else if constexpr (std::is_same_v<T, bool>) {
          out.Append(held ? std::string_view("true") : std::string_view("false"));
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
          out.AppendInteger(held);
        } else if constexpr (std::is_floating_point_v<T>) {
          AppendFraction(out, held);
        } else if constexpr (std::is_same_v<T, std::string>) {
          // Loaded texts came from valid JSON and set ones are Base64, so this copies nothing bad.
          AppendQuoted(out, held);
        } else {
          // The replace handler writes U+FFFD for invalid UTF-8 inside nested values, where the
          // default handler would throw and abort the write.
          out.Append(held.dump(-1, ' ', false, Json::error_handler_t::replace));
        }
      },
      value);
}

PrefsValue ValueOf(const Json& member) {
  switch (member.type()) {
    case Json::value_t::null: return nullptr;
    case Json::value_t::boolean: return member.get<bool>();
    case Json::value_t::number_integer: return member.get<std::int64_t>();
    // The JSON library's parser gives non-negative integers this type, so 5 arrives here and is
    // stored as a signed 64-bit 5. Only values above 9223372036854775807 stay nested JSON, as the
    // cast would change them.
    case Json::value_t::number_unsigned: {
      const auto number = member.get<std::uint64_t>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(number);
      }
      return member;
    }
    case Json::value_t::number_float: return member.get<double>();
    case Json::value_t::string: return member.get<std::string>();
    default: return member;
  }
}

}  // namespace

std::string ContainerText::Write(const PrefsDictionary& dictionary) {
  // A starting guess of 32 bytes per entry: 100 entries begin with 3216 bytes. A wrong guess costs
  // only a resize or a trim.
  TextBuffer out(16 + dictionary.Count() * 32);
  out.Append('{');
  bool first = true;
  for (const auto& [key, value] : dictionary) {
    if (!first) out.Append(',');
    first = false;
    AppendName(out, key);
    out.Append(':');
    AppendValue(out, value);
  }
  out.Append('}');
  return std::move(out).Finish();
}

PrefsDictionary ContainerText::FromDocument(const Json& document) {
  if (!document.is_object()) {
    throw std::invalid_argument(std::string("A prefs container is a JSON object, not ") + document.type_name() +
                                ".");
  }
  PrefsDictionary dictionary;
  for (const auto& [key, member] : document.items()) dictionary.Put(key, ValueOf(member));
  return dictionary;
}

}  // namespace brenwick5::VorlenGames::CommonModules
