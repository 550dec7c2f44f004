#pragma once
// Turns each step's touching pairs into enter, stay and exit reports by comparing them, sorted by
// key, with the previous step's. Nothing is allocated once the vectors have grown.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

struct PairContact {
  Vector3 pointOnLow;   // on the collider with the lower serial
  Vector3 pointOnHigh;  // on the other
  Vector3 normalOutOfHigh;  // unit, from the high collider's surface towards the low one
  float separation;
};

struct TouchingPair {
  std::uint64_t key;  // from the two serials and the kind: see Key
  ObjectId low;
  ObjectId high;
  int lowSlot;  // the colliders' physics slots when the pair was found
  int highSlot;
  bool trigger;
  std::uint32_t firstContact;
  std::uint32_t contactCount;
};

enum class ContactPhase { Enter, Stay, Exit };

struct PairEvent {
  ContactPhase phase;
  const TouchingPair* pair;  // this step's pair, or for an exit the previous step's
};

class ContactTracker {
 public:
  // Serials stay below 2^31. The kind is part of the key, so a collider that turns into a trigger
  // ends its solid pairs and starts trigger pairs.
  static std::uint64_t Key(std::uint32_t serialA, std::uint32_t serialB, bool trigger);

  struct Side {
    std::uint32_t serial;
    ObjectId id;
    int slot;
  };

  // Starts collecting a step's pairs; the last step's become the previous ones.
  void Begin();
  // `contacts` are given with `a` as the low side; they are turned round when it is not.
  void Add(Side a, Side b, bool trigger, std::span<const PairContact> contacts);
  static std::uint32_t LowSerial(const TouchingPair& pair) { return static_cast<std::uint32_t>(pair.key >> 32); }
  static std::uint32_t HighSerial(const TouchingPair& pair) {
    return static_cast<std::uint32_t>(pair.key & 0xffffffffu) >> 1;
  }
  // Sorts this step's pairs and lists the reports, valid until the next Begin. A pair added twice
  // counts once, with its first contacts.
  const std::vector<PairEvent>& Compare();
  std::span<const PairContact> Contacts(const PairEvent& event) const;
  // Forgets every pair, so each one touching at the next step enters again.
  void Reset();

 private:
  std::vector<TouchingPair> previous_;
  std::vector<TouchingPair> current_;
  std::vector<PairContact> contacts_;
  std::vector<PairEvent> events_;
};

}  // namespace engine
