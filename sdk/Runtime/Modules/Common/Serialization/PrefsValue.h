#pragma once
// One value of a prefs container, in the kind that put it there: a setter stores bool, 32-bit
// int, float or text; a loaded container text gives bool, 64-bit int, double, text, null or a
// nested JSON value. The kind is part of the value: the change rule never counts a 64-bit 12 as
// equal to a 32-bit 12.

#include <cstdint>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace brenwick5::VorlenGames::CommonModules {

using PrefsValue =
    std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, float, double, std::string, nlohmann::ordered_json>;

// Same kind and same value. Floating-point values compare as values do when boxed: NaN equals NaN
// and 0 equals -0.
bool SameKindAndValue(const PrefsValue& left, const PrefsValue& right);

}  // namespace brenwick5::VorlenGames::CommonModules
