/*
 * Hands out handler ids from one program-wide counter that starts at 1.
 */
#include "engine/services/ServiceEvent.h"

namespace engine::detail {

std::uint64_t NextHandlerId() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace engine::detail
