#pragma once
// Reads JSON text into a document, refusing text nested deeper than maxDepth. Copying and writing a
// document recurse once per level, so a stored text a few tens of kilobytes long could otherwise
// overflow the stack on every start; within the limit every later step is bounded too.

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brenwick5::VorlenGames::CommonModules {

class JsonReader {
 public:
  static constexpr std::size_t maxDepth = 512;

  // Malformed text throws nlohmann::json::parse_error; text nested deeper than maxDepth arrays and
  // objects throws std::invalid_argument.
  static nlohmann::ordered_json Parse(std::string_view text);
};

}  // namespace brenwick5::VorlenGames::CommonModules
