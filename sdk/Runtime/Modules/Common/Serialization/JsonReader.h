#pragma once
// Reads JSON text into a document, refusing text nested deeper than engine::JsonNesting::kMaxDepth.
// Copying and writing a document recurse once per level, so a stored text a few tens of kilobytes
// long could otherwise overflow the stack on every start; within the limit every later step is
// bounded too.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brenwick5::VorlenGames::CommonModules {

class JsonReader {
 public:
  // Malformed text throws nlohmann::json::parse_error; text nested too deeply throws
  // std::invalid_argument.
  static nlohmann::ordered_json Parse(std::string_view text);
};

}  // namespace brenwick5::VorlenGames::CommonModules
