#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A scene, template or asset file that cannot be loaded; the message names the file and object.
class SceneLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
