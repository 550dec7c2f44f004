#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

// Data loaded once by path and shared by every user; changes stay in memory.
class Asset : public Object {
 public:
  const std::string& path() const { return path_; }

 private:
  friend class Resources;
  std::string path_;
};

}  // namespace engine
