#pragma once
// The values of one prefs container by key, in insertion order: the order in which its container
// text lists them. Keys compare byte for byte, so "Sound" and "sound" are two keys.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Runtime/Modules/Common/Serialization/PrefsValue.h"

namespace brenwick5::VorlenGames::CommonModules {

class PrefsDictionary {
 public:
  using Entry = std::pair<std::string, PrefsValue>;

  // Null when the key is absent.
  const PrefsValue* Find(const std::string& key) const;
  bool Contains(const std::string& key) const { return index.contains(key); }
  std::size_t Count() const { return entries.size(); }

  // Replaces the value of a present key in its place; a new key goes last.
  void Put(const std::string& key, PrefsValue value);
  // Later keys move up one place; nothing happens for an absent key.
  void Remove(const std::string& key);
  void Clear();

  std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
  std::unordered_map<std::string, std::size_t> index;
};

}  // namespace brenwick5::VorlenGames::CommonModules
