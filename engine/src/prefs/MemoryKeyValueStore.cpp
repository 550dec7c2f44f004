/*
 * Keeps string and int entries in one in-memory map, so a key holds one value of one type at a
 * time. The typed getters share Find, while the setters replace the key's old value even when its
 * type differs.
 */
#include "engine/prefs/MemoryKeyValueStore.h"

namespace engine {
namespace {

// Yields nothing both for a missing key and for one of the other type: after SetInt("a", 1),
// GetString("a") is empty although HasKey("a") is true.
template <typename T, typename Map>
std::optional<T> Find(const Map& entries, std::string_view key) {
  const auto it = entries.find(key);
  if (it == entries.end()) return std::nullopt;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> MemoryKeyValueStore::GetString(std::string_view key) const {
  return Find<std::string>(entries_, key);
}

std::optional<int> MemoryKeyValueStore::GetInt(std::string_view key) const { return Find<int>(entries_, key); }

bool MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
  entries_.insert_or_assign(std::string(key), std::string(value));
  return true;
}

bool MemoryKeyValueStore::SetInt(std::string_view key, int value) {
  entries_.insert_or_assign(std::string(key), value);
  return true;
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
  if (const auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
}

void MemoryKeyValueStore::DeleteAll() { entries_.clear(); }

}  // namespace engine
