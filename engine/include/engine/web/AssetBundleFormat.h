#pragma once
// The bytes of an asset bundle file (layout in engine/src/web/README.md): named entries, each
// with the registered asset type it makes and that asset's data.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AssetBundleEntry {
  std::string name;
  std::string type;
  std::string data;
};

class AssetBundleFormat {
 public:
  static constexpr std::string_view kMagic = "ABND";
  static constexpr unsigned kVersion = 1;

  // Throws std::invalid_argument for an entry that the format cannot hold.
  static std::string Write(const std::vector<AssetBundleEntry>& entries);
  // Throws ContentDecodeError naming the first thing wrong; never reads past `bytes`.
  static std::vector<AssetBundleEntry> Read(std::string_view bytes);
};

}  // namespace engine
