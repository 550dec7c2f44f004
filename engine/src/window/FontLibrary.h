#pragma once

#include <imgui.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The DejaVu faces the widgets and the overlay write with, baked into one glyph atlas at a few
// sizes. Families load on first use: a family asked for during a frame is in the atlas from the
// next rebuild on, and until then the default face stands in.
//
// The atlas holds Latin (with the Turkish letters), Cyrillic and common punctuation.
class FontLibrary {
 public:
  static constexpr const char* kDefaultFamily = "DejaVu Sans";

  // Throws WindowError when the default face is not in the folder.
  explicit FontLibrary(std::filesystem::path folder);

  ImFontAtlas& atlas() { return atlas_; }

  // The face to write `family` at `size` pixels with: the smallest baked size at least as large,
  // scaled down when drawn. An empty family is the default one.
  ImFont& Face(std::string_view family, float size);

  // Bakes the families asked for since the last build. True when the atlas changed, so its
  // texture must be made again. Not during a frame.
  bool Rebuild();

  // "DejaVu Sans Bold" is DejaVuSans-Bold.ttf; empty for a name that is no font file's.
  static std::string FileNameOf(std::string_view family);

 private:
  void Build();

  std::filesystem::path folder_;
  ImFontAtlas atlas_;
  std::vector<std::string> loaded_;                    // in atlas order
  std::map<std::string, std::vector<ImFont*>, std::less<>> faces_;  // one per baked size
  std::set<std::string, std::less<>> wanted_;
  std::set<std::string, std::less<>> unavailable_;
};

}  // namespace engine
