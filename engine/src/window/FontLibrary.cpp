#include "FontLibrary.h"

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/console/Debug.h"
#include "engine/window/WindowError.h"

namespace engine {
namespace {

constexpr std::array<float, 3> kBakedSizes = {16.0f, 32.0f, 64.0f};

// Latin with its extensions (Turkish among them), Cyrillic, and the dashes, quotes and ellipsis,
// baked for the default family from the start.
constexpr std::array<ImWchar, 8> kCommonRanges = {0x0020, 0x024F, 0x0400, 0x04FF, 0x2010, 0x2027, 0x20AC, 0x20AC};
// Other families start with the printable ASCII letters only, and add what their texts ask for.
constexpr std::array<ImWchar, 2> kAsciiRange = {0x0020, 0x007E};

// Merged into every face, in this order, for the letters the face's own font lacks.
constexpr std::array<const char*, 3> kFallbackFiles = {"Lohit-Devanagari.ttf", "DroidSansFallbackFull.ttf", "Guseul.ttf"};

constexpr char32_t kInvalid = 0xFFFD;

template <std::size_t N>
bool InRanges(const std::array<ImWchar, N>& ranges, char32_t c) {
  for (std::size_t i = 0; i < N; i += 2) {
    if (c >= ranges[i] && c <= ranges[i + 1]) return true;
  }
  return false;
}

// The next code point of UTF-8 text; a malformed sequence is one invalid character per byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) > text.size()) return kInvalid;
  char32_t c = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if ((byte(at + static_cast<std::size_t>(i)) & 0xC0) != 0x80) return kInvalid;
    c = (c << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
  }
  at += static_cast<std::size_t>(extra);
  return c;
}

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

FontLibrary::FontLibrary(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {
  const std::filesystem::path file = Find(FileNameOf(kDefaultFamily));
  if (file.empty()) {
    throw WindowError("the default font " + FileNameOf(kDefaultFamily) + " is missing (install fonts-dejavu-core)");
  }
  for (const char* fallback : kFallbackFiles) {
    if (std::filesystem::path found = Find(fallback); !found.empty()) fallbacks_.push_back(std::move(found));
  }
  families_[kDefaultFamily].file = file;
  Build();
}

std::filesystem::path FontLibrary::Find(const std::string& fileName) const {
  if (fileName.empty()) return {};
  for (const std::filesystem::path& folder : folders_) {
    if (std::filesystem::is_regular_file(folder / fileName)) return folder / fileName;
  }
  return {};
}

std::vector<unsigned char>& FontLibrary::Bytes(const std::filesystem::path& file) {
  auto [it, added] = files_.try_emplace(file);
  if (added) {
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(file, error));
    if (!error) {
      it->second.resize(size);
      if (!in.read(reinterpret_cast<char*>(it->second.data()), static_cast<std::streamsize>(size))) it->second.clear();
    }
  }
  if (it->second.empty()) throw WindowError("cannot read the font " + file.string());
  return it->second;
}

void FontLibrary::Build() {
  atlas_.Clear();
  const std::filesystem::path& defaultFile = families_.at(kDefaultFamily).file;
  for (auto& [name, family] : families_) {
    if (name == kDefaultFamily) {
      family.ranges.assign(kCommonRanges.begin(), kCommonRanges.end());
    } else {
      family.ranges.assign(kAsciiRange.begin(), kAsciiRange.end());
    }
    for (const ImWchar letter : family.letters) family.ranges.insert(family.ranges.end(), {letter, letter});
    family.ranges.push_back(0);
    std::vector<std::filesystem::path> sources{family.file};
    if (family.file != defaultFile) sources.push_back(defaultFile);
    for (const std::filesystem::path& fallback : fallbacks_) {
      if (fallback != family.file) sources.push_back(fallback);
    }
    family.faces.clear();
    for (const float size : kBakedSizes) {
      for (std::size_t i = 0; i < sources.size(); ++i) {
        std::vector<unsigned char>& bytes = Bytes(sources[i]);
        ImFontConfig config;
        // The bytes are shared by every size and face, and kept by the library.
        config.FontDataOwnedByAtlas = false;
        // Each later font only adds the letters the earlier ones lack.
        config.MergeMode = i > 0;
        // Large faces keep their shape when scaled down; smaller ones want the finer placement.
        config.OversampleH = size < 32.0f ? 2 : 1;
        config.OversampleV = 1;
        ImFont* face = atlas_.AddFontFromMemoryTTF(bytes.data(), static_cast<int>(bytes.size()), size, &config,
                                                   family.ranges.data());
        if (face == nullptr) throw WindowError("cannot read the font " + sources[i].string());
        if (i == 0) family.faces.push_back(face);
      }
    }
  }
  if (!atlas_.Build()) throw WindowError("cannot bake the fonts into an atlas");
}

FontLibrary::Family& FontLibrary::Resolve(std::string_view family) {
  if (family.empty()) family = kDefaultFamily;
  if (const auto it = families_.find(family); it != families_.end()) return it->second;
  if (!unavailable_.contains(family)) {
    if (std::filesystem::path file = Find(FileNameOf(family)); !file.empty()) {
      changed_ = true;
      Family& asked = families_[std::string(family)];
      asked.file = std::move(file);
      return asked;
    }
    Debug::LogWarning("No font file for the family '" + std::string(family) + "'; " + kDefaultFamily + " stands in.");
    unavailable_.emplace(family);
  }
  return families_.find(kDefaultFamily)->second;
}

ImFont& FontLibrary::Face(std::string_view family, float size) {
  const Family* chosen = &Resolve(family);
  // A family asked for this frame has no faces until the next rebuild.
  if (chosen->faces.empty()) chosen = &families_.find(kDefaultFamily)->second;
  for (std::size_t i = 0; i < kBakedSizes.size(); ++i) {
    if (kBakedSizes[i] >= size) return *chosen->faces[i];
  }
  return *chosen->faces.back();
}

bool FontLibrary::Holds(std::string_view family, std::string_view text) {
  Family& chosen = Resolve(family);
  const bool isDefault = &chosen == &families_.find(kDefaultFamily)->second;
  bool holds = !chosen.faces.empty();
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    // Control characters are never drawn, and the atlas's letters are 16 bits wide.
    if (c < 0x20 || c > 0xFFFF || (isDefault ? InRanges(kCommonRanges, c) : InRanges(kAsciiRange, c))) continue;
    const auto letter = static_cast<ImWchar>(c);
    if (chosen.letters.contains(letter) || chosen.absent.contains(letter)) continue;
    if (chosen.asked.insert(letter).second) changed_ = true;
    holds = false;
  }
  return holds;
}

bool FontLibrary::Rebuild() {
  if (!changed_) return false;
  changed_ = false;
  for (auto& [name, family] : families_) {
    family.letters.merge(family.asked);
    family.asked.clear();
  }
  Build();
  // Letters no font has are not asked for again, and not baked again.
  for (auto& [name, family] : families_) {
    for (auto it = family.letters.begin(); it != family.letters.end();) {
      if (family.faces.front()->FindGlyphNoFallback(*it) != nullptr) {
        ++it;
        continue;
      }
      family.absent.insert(*it);
      it = family.letters.erase(it);
    }
  }
  return true;
}

}  // namespace engine
