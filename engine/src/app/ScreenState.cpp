/*
 * Keeps the screen size. A negative side throws before either value changes, while zero is
 * accepted.
 */
#include "engine/app/ScreenState.h"

#include <stdexcept>
#include <string>

namespace engine {

void ScreenState::SetSize(int width, int height) {
  if (width < 0 || height < 0) {
    throw std::invalid_argument("Screen size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is negative.");
  }
  width_ = width;
  height_ = height;
}

}  // namespace engine
