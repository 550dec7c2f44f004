#pragma once
// A system language in JSON is its number. Reading accepts only a whole number that names a member:
// a fraction or a number beyond the enumeration (which a plain cast would truncate, or overflow) is
// an error, so the language module takes it for no choice at all.

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/SystemLanguage.h"

template <>
struct nlohmann::adl_serializer<engine::SystemLanguage> {
  template <typename BasicJsonType>
  static void to_json(BasicJsonType& json, engine::SystemLanguage language) {
    json = static_cast<int>(language);
  }

  template <typename BasicJsonType>
  static void from_json(const BasicJsonType& json, engine::SystemLanguage& language) {
    constexpr auto last = static_cast<std::uint64_t>(engine::SystemLanguage::Unknown);
    // Unsigned first: a number beyond the signed range reads as unsigned only.
    const bool named = json.is_number_unsigned()  ? json.template get<std::uint64_t>() <= last
                       : json.is_number_integer() ? json.template get<std::int64_t>() >= 0 &&
                                                        static_cast<std::uint64_t>(json.template get<std::int64_t>()) <= last
                                                  : false;
    if (!named) throw std::out_of_range(json.dump() + " is not a system language.");
    language = static_cast<engine::SystemLanguage>(json.template get<std::int64_t>());
  }
};
