#pragma once
// The stored form of a prefs container: one compact JSON object, a member per entry in the
// dictionary's order.
//
//   bool true/false · 32- and 64-bit ints in decimal · float and double in their shortest
//   round-trip digits, always with a fraction or an exponent ("0.5", "1.0", "1E-05") · text as
//   a JSON string · null · a nested value as its own compact JSON
//
// JSON has no NaN or infinity, so those are written as the strings "NaN", "Infinity" and
// "-Infinity", which read back as text that the float getter parses. Member names that are not
// valid UTF-8 are written with U+FFFD in place of the bad bytes, so the text always parses again.

#include <string>

#include <nlohmann/json.hpp>

#include "Runtime/Modules/Common/Serialization/PrefsDictionary.h"

namespace brenwick5::VorlenGames::CommonModules {

class ContainerText {
 public:
  static std::string Write(const PrefsDictionary& dictionary);

  // The members of a JSON object: true and false as bools, integers as 64-bit ints (beyond that
  // range kept as nested JSON), other numbers as doubles, strings as text, null, and objects and
  // arrays as nested JSON. Any other document throws std::invalid_argument.
  static PrefsDictionary FromDocument(const nlohmann::ordered_json& document);
};

}  // namespace brenwick5::VorlenGames::CommonModules
