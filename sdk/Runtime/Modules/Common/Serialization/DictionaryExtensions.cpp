/*
 * Reads prefs values as the type a caller asks for and writes them while reporting whether
 * anything changed. The typed getters share one lookup, which hands a present value to a single
 * conversion routine; that routine picks its branch from the held kind and the requested type.
 * Parsing and range checks are left to NumberText, whose exceptions pass through. Set reuses the
 * float getter, so its closeness test sees the number a reader would see.
 */
#include "Runtime/Modules/Common/Serialization/DictionaryExtensions.h"

#include <cmath>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Runtime/Modules/Common/Serialization/NumberText.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"

namespace brenwick5::VorlenGames::CommonModules {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
constexpr bool IsInteger = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>;

// Lets the conversion end a branch without a return value, since the call never comes back.
[[noreturn]] void ThrowNotConvertible() {
  throw Support::InvalidCastException("A nested JSON value converts to text only.");
}

// Converts a held value by the table; Target is the getter's type.
template <typename Target>
Target Convert(const PrefsValue& value) {
  // Each pair of held and requested type is settled at compile time, so the branch order matters:
  // null and nested JSON are dealt with first, and later branches can assume a bool, a number or
  // text.
  return std::visit(
      [](const auto& held) -> Target {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
          return Target{};
        } else if constexpr (std::is_same_v<T, Json>) {
          if constexpr (std::is_same_v<Target, std::string>) {
            return held.dump(-1, ' ', false, Json::error_handler_t::replace);
          } else {
            ThrowNotConvertible();
          }
        } else if constexpr (std::is_same_v<Target, bool>) {
          if constexpr (std::is_same_v<T, std::string>) {
            return NumberText::ParseBool(held);
          } else {
            // Numbers are compared without rounding, so 0.5 is true although GetInt reads it as 0.
            // NaN is unequal to zero and is also true.
            return held != 0;
          }
        } else if constexpr (std::is_same_v<Target, std::string>) {
          if constexpr (std::is_same_v<T, std::string>) {
            return held;
          } else {
            return Support::ToText(held);
          }
        } else if constexpr (std::is_same_v<T, bool>) {
          return held ? Target{1} : Target{0};
        } else if constexpr (std::is_same_v<Target, float>) {
          if constexpr (std::is_same_v<T, std::string>) {
            return NumberText::ParseFloat(held);
          } else {
            return static_cast<float>(held);
          }
        } else if constexpr (std::is_same_v<Target, std::int32_t>) {
          if constexpr (std::is_same_v<T, std::string>) {
            return NumberText::ParseInt(held);
          } else if constexpr (IsInteger<T>) {
            // Widening to 64 bits selects the integer overload; a 32-bit argument would be
            // ambiguous between the int64 and double ones.
            return NumberText::ToInt(static_cast<std::int64_t>(held));
          } else {
            // Ties go to the even neighbour: 2.5 reads as 2 and 3.5 as 4.
            return NumberText::ToInt(static_cast<double>(held));
          }
        } else {
          // Stops the build if Convert is used with a target that has no branch, instead of
          // treating it as an unsigned 64-bit read.
          static_assert(std::is_same_v<Target, std::uint64_t>);
          if constexpr (std::is_same_v<T, std::string>) {
            return NumberText::ParseUlong(held);
          } else if constexpr (IsInteger<T>) {
            return NumberText::ToUlong(static_cast<std::int64_t>(held));
          } else {
            return NumberText::ToUlong(static_cast<double>(held));
          }
        }
      },
      value);
}

template <typename Target>
Target Get(const PrefsDictionary& dictionary, const std::string& key, const Target& defaultValue) {
  const PrefsValue* held = dictionary.Find(key);
  // The default is returned only when the key is absent; a key holding null gives the zero value
  // of Target.
  return held ? Convert<Target>(*held) : defaultValue;
}

}  // namespace

bool DictionaryExtensions::IsApproximateTo(float valueA, float valueB) {
  // Two equal infinities fail this test, because their difference is NaN.
  return std::fabs(valueA - valueB) <= proximityTolerance;
}

bool DictionaryExtensions::GetBool(const PrefsDictionary& dictionary, const std::string& key, bool defaultValue) {
  // Target is deduced from the type of defaultValue, here and in the getters below.
  return Get(dictionary, key, defaultValue);
}

std::int32_t DictionaryExtensions::GetInt(const PrefsDictionary& dictionary, const std::string& key,
                                          std::int32_t defaultValue) {
  return Get(dictionary, key, defaultValue);
}

float DictionaryExtensions::GetFloat(const PrefsDictionary& dictionary, const std::string& key, float defaultValue) {
  return Get(dictionary, key, defaultValue);
}

std::uint64_t DictionaryExtensions::GetUlong(const PrefsDictionary& dictionary, const std::string& key,
                                             std::uint64_t defaultValue) {
  return Get(dictionary, key, defaultValue);
}

std::string DictionaryExtensions::GetString(const PrefsDictionary& dictionary, const std::string& key,
                                            const std::string& defaultValue) {
  return Get(dictionary, key, defaultValue);
}

bool DictionaryExtensions::Set(PrefsDictionary& dictionary, const std::string& key, PrefsValue value) {
  const PrefsValue* held = dictionary.Find(key);
  if (held == nullptr) {
    dictionary.Put(key, std::move(value));
    return true;
  }
  if (const auto* number = std::get_if<float>(&value)) {
    // The key is known to exist, so the 0.0f default is never used. A held 0.5 against a new
    // 0.5000005 differs by about 5e-07 and counts as unchanged; the old value and its kind stay.
    // Small steps are compared with the stored value, so they add up until the gap exceeds the
    // tolerance.
    if (IsApproximateTo(*number, GetFloat(dictionary, key, 0.0f))) return false;
  }
  // Floats that failed the closeness test come here too, so equal infinities can still be
  // recognised as unchanged.
  if (SameKindAndValue(*held, value)) return false;
  dictionary.Put(key, std::move(value));
  return true;
}

}  // namespace brenwick5::VorlenGames::CommonModules
