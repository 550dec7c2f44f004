/*
 * Parses JSON text into an order-keeping document after a nesting check.
 */
#include "Runtime/Modules/Common/Serialization/JsonReader.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"

namespace brenwick5::VorlenGames::CommonModules {

nlohmann::ordered_json JsonReader::Parse(std::string_view text) {
  // The check reads the raw text, so one over the limit is refused before a document is built.
  if (engine::JsonNesting::Exceeds(text)) {
    throw std::invalid_argument("JSON text nested deeper than " + std::to_string(engine::JsonNesting::kMaxDepth) +
                                " levels.");
  }
  return nlohmann::ordered_json::parse(text);
}

}  // namespace brenwick5::VorlenGames::CommonModules
