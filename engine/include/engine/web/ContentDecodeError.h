#pragma once

#include <stdexcept>

namespace engine {

// Content that arrived whole but cannot be read as what was asked for: a malformed bundle, an
// audio file of another encoding or none at all.
class ContentDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
