#pragma once
// How deeply JSON text nests arrays and objects, counted over the brackets outside strings before
// any value is built. The parser does not recurse, but printing, copying and comparing a value do:
// refusing text beyond the limit keeps every later walk over it off the stack's end.

#include <cstddef>
#include <string_view>

namespace engine {

class JsonNesting {
 public:
  // Far beyond real data; far below what the stack holds.
  static constexpr std::size_t kMaxDepth = 512;

  // True when `text` opens more than `limit` arrays and objects inside one another. For malformed
  // text the parser stops at its first fault, never deeper than this count.
  static bool Exceeds(std::string_view text, std::size_t limit = kMaxDepth);
};

}  // namespace engine
