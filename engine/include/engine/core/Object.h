#pragma once
// Base of everything a handle can name: game objects, components and loaded assets.

#include <cstdint>
#include <string>

namespace engine {

// Names one object slot; the generation changes when the slot is reused, so an old id
// never reaches a newer object.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  // A process-unique number, stable for the object's life.
  std::uint64_t GetInstanceID() const { return (std::uint64_t{id_.generation} << 32) | id_.index; }

  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // True between Destroy and the moment the destroy is carried out.
  bool destroyPending() const { return destroyPending_; }

  // Looks an id up; null once the object is gone.
  static Object* Find(ObjectId id);

 private:
  friend class World;
  ObjectId id_;
  std::string name_;
  bool destroyPending_ = false;
};

// "Name (Type)", the type by its registered name, else its class name: the text form Format
// gives an object.
std::string TextForm(const Object& object);

}  // namespace engine
