#pragma once
// A prefs module that keeps only the ints set through it, with their flags.

#include <string>
#include <tuple>
#include <vector>

#include "Fakes/FakeModules.h"

namespace sdk_modules_test {

class RecordingPrefs final : public sdk_test::FakePrefs {
 public:
  using SetIntCall = std::tuple<std::string, int, bool>;

  bool SetInt(const std::string& key, int writeValue, bool important) override {
    setInts.emplace_back(key, writeValue, important);
    return important;
  }

  std::vector<SetIntCall> setInts;
};

}  // namespace sdk_modules_test
