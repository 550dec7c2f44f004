#pragma once
// The baseline's objects are made in a translation unit of their own, so the compiler cannot see
// their type at the call and must make a real virtual call, as the engine does.

#include <memory>
#include <vector>

namespace bench {

struct Updatable {
  virtual ~Updatable() = default;
  virtual void Update() = 0;
};

std::vector<std::unique_ptr<Updatable>> MakeUpdatables(int count);

}  // namespace bench
