#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

// Slot table behind every handle. Main thread only, like every engine object.
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct ObjectTable {
  std::vector<Slot> slots{Slot{}};  // index 0 stays empty so a zero id is never valid
  std::vector<std::uint32_t> free;
};

ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

}  // namespace

Object::Object() {
  ObjectTable& table = Table();
  std::uint32_t index;
  if (!table.free.empty()) {
    index = table.free.back();
    table.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(table.slots.size());
    table.slots.push_back({});
  }
  table.slots[index].object = this;
  id_ = {index, table.slots[index].generation};
}

Object::~Object() {
  ObjectTable& table = Table();
  Slot& slot = table.slots[id_.index];
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;
  table.free.push_back(id_.index);
}

Object* Object::Find(ObjectId id) {
  const ObjectTable& table = Table();
  if (id.index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
