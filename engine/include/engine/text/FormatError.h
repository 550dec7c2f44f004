#pragma once

#include <stdexcept>

namespace engine {

// A pattern or a format specifier that Format cannot read; the message says which.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
