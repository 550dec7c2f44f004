#pragma once
// Typed reads and the change-detecting write on a prefs container's dictionary.
//
// A getter answers defaultValue for an absent key; for a present one it converts whatever the key
// holds, null included, and ignores the default:
//
//   held       GetBool            GetInt / GetUlong            GetFloat   GetString
//   null       false              0                            0          ""
//   bool       itself             1 or 0                       1 or 0     "True" / "False"
//   integer    not zero           itself, range-checked        converted  decimal digits
//   fraction   not zero           rounded half to even,        converted  shortest digits
//                                 range-checked
//   text       "True"/"False"     a decimal integer            a number   itself
//   nested     InvalidCastException                                       its JSON
//
// Text that does not parse is a FormatException and a number out of range an OverflowException;
// neither is caught here.

#include <cstdint>
#include <string>

#include "Runtime/Modules/Common/Serialization/PrefsDictionary.h"
#include "Runtime/Modules/Common/Serialization/PrefsValue.h"

namespace brenwick5::VorlenGames::CommonModules {

class DictionaryExtensions {
 public:
  // The float nearest to 1e-06.
  static constexpr float proximityTolerance = 1e-06f;

  // |a - b| <= proximityTolerance; never for NaN.
  static bool IsApproximateTo(float valueA, float valueB);

  static bool GetBool(const PrefsDictionary& dictionary, const std::string& key, bool defaultValue);
  static std::int32_t GetInt(const PrefsDictionary& dictionary, const std::string& key, std::int32_t defaultValue);
  static float GetFloat(const PrefsDictionary& dictionary, const std::string& key, float defaultValue);
  static std::uint64_t GetUlong(const PrefsDictionary& dictionary, const std::string& key,
                                std::uint64_t defaultValue);
  static std::string GetString(const PrefsDictionary& dictionary, const std::string& key,
                               const std::string& defaultValue);

  // Whether the dictionary changed: a new key is added; a float within proximityTolerance of the
  // held number (read as GetFloat reads it) is no change; otherwise a value of the same kind and
  // value is no change, and anything else replaces the held value, which takes the new kind.
  static bool Set(PrefsDictionary& dictionary, const std::string& key, PrefsValue value);
};

}  // namespace brenwick5::VorlenGames::CommonModules
