#pragma once

#include <imgui.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The faces the widgets and the overlay write with, baked into one glyph atlas at a few sizes.
//
// Each face is its family's font with the default family and the fallback fonts merged in for the
// letters it lacks: Devanagari (Lohit), Chinese and Japanese (Droid Sans Fallback) and Korean
// (Guseul), when their files are in one of the folders. The default family has Latin (Turkish included),
// Cyrillic and common punctuation baked from the start, other families printable ASCII; any other
// letter is baked once a text asks for it, so the atlas holds the few hundred ideographs the
// game's texts use rather than whole blocks of tens of thousands.
//
// Families and letters load on first use: asked for during a frame, they are in the atlas from
// the next rebuild on.
class FontLibrary {
 public:
  static constexpr const char* kDefaultFamily = "DejaVu Sans";

  // Font files are looked for in the folders in order. Throws WindowError when the default face
  // is in none of them.
  explicit FontLibrary(std::vector<std::filesystem::path> folders);

  ImFontAtlas& atlas() { return atlas_; }

  // The face to write `family` at `size` pixels with: the smallest baked size at least as large,
  // scaled down when drawn. An empty family, or one without a font file, is the default one.
  ImFont& Face(std::string_view family, float size);

  // Whether the faces of `family` hold every letter of `text` that any of the fonts can draw.
  // Those they lack are asked for; a letter no font has counts as held (it shows the fallback
  // mark), so a text waits at most one rebuild.
  bool Holds(std::string_view family, std::string_view text);

  // Bakes the families and letters asked for since the last build. True when the atlas changed,
  // so its texture must be made again. Not during a frame.
  bool Rebuild();

  // "DejaVu Sans Bold" is DejaVuSans-Bold.ttf; empty for a name that is no font file's.
  static std::string FileNameOf(std::string_view family);

 private:
  struct Family {
    std::filesystem::path file;
    std::set<ImWchar> letters;  // baked beyond the common ranges
    std::set<ImWchar> asked;    // to bake at the next rebuild
    std::set<ImWchar> absent;   // in none of the fonts
    std::vector<ImWchar> ranges;
    std::vector<ImFont*> faces;  // one per baked size
  };

  // The family's entry, loaded or asked for; the default one for a family without a file.
  Family& Resolve(std::string_view family);
  std::filesystem::path Find(const std::string& fileName) const;
  std::vector<unsigned char>& Bytes(const std::filesystem::path& file);
  void Build();

  std::vector<std::filesystem::path> folders_;
  std::vector<std::filesystem::path> fallbacks_;
  // The font files' bytes, read once, shared by every face the atlas makes from them.
  std::map<std::filesystem::path, std::vector<unsigned char>> files_;
  ImFontAtlas atlas_;
  std::map<std::string, Family, std::less<>> families_;  // loaded and asked-for ones
  std::set<std::string, std::less<>> unavailable_;
  bool changed_ = false;
};

}  // namespace engine
