#include "Runtime/Modules/Common/Serialization/JsonReader.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace brenwick5::VorlenGames::CommonModules {
namespace {

// Counts brackets outside strings before anything is built. For valid JSON this is its nesting; for
// malformed text the parser stops at the first fault, never deeper than the count.
bool IsNestedTooDeeply(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > JsonReader::maxDepth) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

}  // namespace

nlohmann::ordered_json JsonReader::Parse(std::string_view text) {
  if (IsNestedTooDeeply(text)) {
    throw std::invalid_argument("JSON text nested deeper than " + std::to_string(maxDepth) + " levels.");
  }
  return nlohmann::ordered_json::parse(text);
}

}  // namespace brenwick5::VorlenGames::CommonModules
