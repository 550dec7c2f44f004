// Feeds arbitrary bytes to the bundle reader and loader: reading either refuses the bytes with a
// decode error or gives entries that write back to exactly the same bytes, and loading either
// refuses the bundle or makes an asset for every entry.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioTypes.h"
#include "engine/console/Debug.h"
#include "engine/core/World.h"
#include "engine/web/AssetBundle.h"
#include "engine/web/AssetBundleFormat.h"
#include "engine/web/ContentDecodeError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Assets resolve references through the current world's resources; one world serves every run.
  static engine::World* const world = [] {
    engine::Debug::SetListener([](engine::LogType, std::string_view) {});
    engine::RegisterAudioTypes();
    return new engine::World({.assetsDir = ARENA_TEST_DATA_DIR});
  }();
  (void)world;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  std::vector<engine::AssetBundleEntry> entries;
  try {
    entries = engine::AssetBundleFormat::Read(bytes);
  } catch (const engine::ContentDecodeError&) {
    return 0;
  }
  if (engine::AssetBundleFormat::Write(entries) != bytes) std::abort();

  try {
    const auto bundle = engine::AssetBundle::LoadFromMemory(bytes, "fuzz");
    if (bundle->GetAllAssetNames().size() != entries.size()) std::abort();
    bundle->Unload(true);
  } catch (const engine::ContentDecodeError&) {
  }
  return 0;
}
