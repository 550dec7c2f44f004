/*
 * Keeps the entries in a vector, which gives the listing order, and maps each key to its position
 * there through a hash index. Put and Remove must change both together, since Find uses the stored
 * position on the vector without a check.
 */
#include "Runtime/Modules/Common/Serialization/PrefsDictionary.h"

namespace brenwick5::VorlenGames::CommonModules {

const PrefsValue* PrefsDictionary::Find(const std::string& key) const {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : &entries[found->second].second;
}

void PrefsDictionary::Put(const std::string& key, PrefsValue value) {
  // The size before the append is the position a new entry will get; for a present key try_emplace
  // leaves the stored position alone.
  const auto [found, added] = index.try_emplace(key, entries.size());
  if (added) {
    entries.emplace_back(key, std::move(value));
  } else {
    entries[found->second].second = std::move(value);
  }
}

void PrefsDictionary::Remove(const std::string& key) {
  const auto found = index.find(key);
  if (found == index.end()) return;
  const std::size_t position = found->second;
  index.erase(found);
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
  // Removing position 1 of a, b, c moves c from 2 to 1, so the index entries from the gap onward
  // are rewritten.
  for (std::size_t i = position; i < entries.size(); ++i) index[entries[i].first] = i;
}

void PrefsDictionary::Clear() {
  entries.clear();
  index.clear();
}

}  // namespace brenwick5::VorlenGames::CommonModules
