#include "FontLibrary.h"

#include <array>
#include <cctype>
#include <sstream>

#include "engine/console/Debug.h"
#include "engine/window/WindowError.h"

namespace engine {
namespace {

constexpr std::array<float, 3> kBakedSizes = {16.0f, 32.0f, 64.0f};

// Latin with its extensions (Turkish among them), Cyrillic, and the dashes, quotes and ellipsis.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x024F, 0x0400, 0x04FF, 0x2010, 0x2027, 0x20AC, 0x20AC, 0};

bool IsStyleWord(const std::string& word) {
  return word == "Bold" || word == "Oblique" || word == "Italic" || word == "ExtraLight";
}

}  // namespace

std::string FontLibrary::FileNameOf(std::string_view family) {
  for (const char c : family) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') return {};
  }
  std::istringstream words{std::string(family)};
  std::string base;
  std::string style;
  for (std::string word; words >> word;) (IsStyleWord(word) ? style : base) += word;
  if (base.empty()) return {};
  return base + (style.empty() ? "" : "-" + style) + ".ttf";
}

FontLibrary::FontLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (!std::filesystem::is_regular_file(folder_ / FileNameOf(kDefaultFamily))) {
    throw WindowError("the default font " + (folder_ / FileNameOf(kDefaultFamily)).string() +
                      " is missing (install fonts-dejavu-core)");
  }
  loaded_.emplace_back(kDefaultFamily);
  Build();
}

void FontLibrary::Build() {
  atlas_.Clear();
  faces_.clear();
  for (const std::string& family : loaded_) {
    const std::string file = (folder_ / FileNameOf(family)).string();
    for (const float size : kBakedSizes) {
      ImFontConfig config;
      // Large faces keep their shape when scaled down; smaller ones want the finer placement.
      config.OversampleH = size < 32.0f ? 2 : 1;
      config.OversampleV = 1;
      ImFont* face = atlas_.AddFontFromFileTTF(file.c_str(), size, &config, kGlyphRanges);
      if (face == nullptr) throw WindowError("cannot read the font " + file);
      faces_[family].push_back(face);
    }
  }
  if (!atlas_.Build()) throw WindowError("cannot bake the fonts into an atlas");
}

ImFont& FontLibrary::Face(std::string_view family, float size) {
  if (family.empty()) family = kDefaultFamily;
  auto it = faces_.find(family);
  if (it == faces_.end()) {
    if (!unavailable_.contains(family) && !wanted_.contains(family)) {
      const std::string file = FileNameOf(family);
      if (!file.empty() && std::filesystem::is_regular_file(folder_ / file)) {
        wanted_.emplace(family);
      } else {
        Debug::LogWarning("No font file for the family '" + std::string(family) + "'; " + kDefaultFamily + " stands in.");
        unavailable_.emplace(family);
      }
    }
    it = faces_.find(kDefaultFamily);
  }
  const std::vector<ImFont*>& sizes = it->second;
  for (std::size_t i = 0; i < kBakedSizes.size(); ++i) {
    if (kBakedSizes[i] >= size) return *sizes[i];
  }
  return *sizes.back();
}

bool FontLibrary::Rebuild() {
  if (wanted_.empty()) return false;
  loaded_.insert(loaded_.end(), wanted_.begin(), wanted_.end());
  wanted_.clear();
  Build();
  return true;
}

}  // namespace engine
