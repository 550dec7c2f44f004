/*
 * Gives each engine object an id made of a slot index and a generation, and turns such ids back
 * into pointers. The constructor reuses a free slot or adds one; the destructor empties the slot
 * and raises its generation. Find compares generations, so an id kept past its object's end yields
 * null even when the slot has a new owner.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/TypeRegistry.h"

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
  // An object with id {3, 1} leaves slot 3 at generation 2, so the old id no longer matches. On
  // wraparound 0 is skipped, which keeps it out of use as a generation.
  if (++slot.generation == 0) slot.generation = 1;
  table.free.push_back(id_.index);
}

Object* Object::Find(ObjectId id) {
  const ObjectTable& table = Table();
  if (id.index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::string TextForm(const Object& object) {
  std::string type;
  // typeid on a reference looks at the object's dynamic type, so a derived class prints its own
  // name.
  if (const TypeInfo* info = TypeRegistry::Global().Find(std::type_index(typeid(object)))) {
    type = info->name();
  } else {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
    type = status == 0 && demangled ? demangled.get() : typeid(object).name();
    // Engine classes print as the data names them: "Transform", not "engine::Transform".
    if (const std::size_t scope = type.rfind("::"); scope != std::string::npos) type.erase(0, scope + 2);
  }
  return object.name() + " (" + type + ")";
}

}  // namespace engine
