#pragma once
// Base64 of UTF-8 text, and JSON with a validity check and fixed fallbacks, as the saves use them.
//
// Two failures go straight to the engine's console, whatever the SDK's logger does: encoding an
// empty text (an error line) and a JSON text that does not decode (an ordinary line, "IsValidJSON
// catched an exception: <reason> fallback for default."). Every other failure reaches the caller.
//
// JSON goes through nlohmann::json (a type needs to_json/from_json), except the prefs container
// dictionary, which has its own stored form (ContainerText).

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Runtime/Modules/Common/Serialization/ContainerText.h"
#include "Runtime/Modules/Common/Serialization/JsonReader.h"
#include "Runtime/Modules/Common/Serialization/PrefsDictionary.h"

namespace brenwick5::VorlenGames::CommonModules {

class SerializationTools {
 public:
  // Standard alphabet with padding, no line breaks. An empty input gives "" and an error line.
  static std::string EncodeBase64(std::string_view input);
  // "" gives "". Bytes that are not UTF-8 become U+FFFD. A length that is not a multiple of four,
  // a character outside the alphabet or misplaced padding is a FormatException.
  static std::string DecodeBase64(std::string_view base64);

  template <typename T>
  static std::string EncodeJSON(const T& input) {
    if constexpr (std::is_same_v<T, PrefsDictionary>) {
      return ContainerText::Write(input);
    } else {
      return nlohmann::json(input).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }

  // The decoded value, or the fallback: an empty dictionary or array, else the type's default.
  template <typename T>
  static T DecodeJSON(std::string_view json) {
    if (std::optional<T> decoded = TryDecode<T>(json)) return std::move(*decoded);
    return T{};
  }

  // Empty text and the text null are not valid, silently; text that does not decode into a T, or is
  // nested deeper than JsonReader allows, is not valid and logs the reason; a decoded value equal to
  // the type's default is not valid.
  template <typename T>
  static bool IsValidJSON(std::string_view jsonString) {
    return TryDecode<T>(jsonString).has_value();
  }

  // Whether the value is the type's default. A decoded dictionary or array is never the default:
  // only their absence (the text null) is.
  template <typename T>
  static bool IsDefault(const T& value) {
    if constexpr (IsReference<T>) {
      return false;
    } else {
      return value == T{};
    }
  }

 private:
  // Types that the text null stands for, rather than a decoding failure.
  template <typename T>
  static constexpr bool IsReference =
      std::is_same_v<T, PrefsDictionary> || std::is_same_v<T, std::string> ||
      requires(const T& value) { typename T::value_type; value.size(); };

  static void LogDecodeFailure(const char* reason);

  template <typename T>
  static std::optional<T> TryDecode(std::string_view json) {
    if (json.empty()) return std::nullopt;
    std::optional<T> decoded;
    try {
      const auto document = JsonReader::Parse(json);
      if (IsReference<T> && document.is_null()) return std::nullopt;
      if constexpr (std::is_same_v<T, PrefsDictionary>) {
        decoded = ContainerText::FromDocument(document);
      } else {
        decoded = document.template get<T>();
      }
    } catch (const std::exception& failure) {
      LogDecodeFailure(failure.what());
      return std::nullopt;
    }
    if (IsDefault(*decoded)) return std::nullopt;
    return decoded;
  }
};

}  // namespace brenwick5::VorlenGames::CommonModules
