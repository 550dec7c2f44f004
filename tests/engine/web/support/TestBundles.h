#pragma once
// Bundle files for tests, written with the engine's own writer.

#include <string>

#include "engine/web/AssetBundleFormat.h"

namespace web_test {

// Two clips, "Hit" (0.25 s) and "Miss" (0.5 s). Needs the audio types registered.
inline std::string TwoClipBundle() {
  return engine::AssetBundleFormat::Write({
      {"Hit", "AudioClip", R"({"length": 0.25})"},
      {"Miss", "AudioClip", R"({"length": 0.5})"},
  });
}

// Passes the format but not the loading: its entry is not JSON.
inline std::string BundleWithBrokenEntry() {
  return engine::AssetBundleFormat::Write({{"Hit", "AudioClip", "{length"}});
}

}  // namespace web_test
