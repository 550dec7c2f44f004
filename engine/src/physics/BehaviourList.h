#pragma once
// The behaviours of one object that may handle physics reports (all but the physics' own
// components), looked up again only when its set of components changes, and
// checked for changes once per step: reports go out thousands of times a step, and finding
// behaviours by cast each time would cost more than the calls. Components are only ever removed
// between steps, so within a step the list can only miss behaviours added since its check.

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;

class BehaviourList {
 public:
  // Valid until the next call. `step` numbers the physics step; 0 checks every time.
  std::span<Behaviour* const> Of(const GameObject& object, std::uint64_t step);

 private:
  bool filled_ = false;
  std::uint64_t checkedAt_ = 0;
  std::uint64_t signature_ = 0;
  std::vector<Behaviour*> behaviours_;
};

}  // namespace engine
