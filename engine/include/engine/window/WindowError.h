#pragma once

#include <stdexcept>

namespace engine {

// The window, its drawing context or a part it cannot do without could not be made.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
