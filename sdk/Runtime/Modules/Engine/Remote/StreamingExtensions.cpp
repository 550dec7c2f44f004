#include "Runtime/Modules/Engine/Remote/StreamingExtensions.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace brenwick5::VorlenGames::EngineModules {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool IsSchemeCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

// "C:", "https:", "file:": a letter, then scheme characters up to the first colon. A drive is
// the one-letter case.
bool StartsWithScheme(std::string_view path) {
  const std::size_t colon = path.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  if (std::isalpha(static_cast<unsigned char>(path[0])) == 0) return false;
  return std::all_of(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeCharacter);
}

}  // namespace

engine::AudioType StreamingExtensions::DetermineAudioType(std::string_view filePath) {
  const std::size_t nameStart = filePath.find_last_of("/\\");
  const std::string_view fileName = nameStart == std::string_view::npos ? filePath : filePath.substr(nameStart + 1);
  const std::size_t dot = fileName.rfind('.');
  std::string extension(dot == std::string_view::npos ? std::string_view{} : fileName.substr(dot));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".ogg") return engine::AudioType::OggVorbis;
  if (extension == ".wav") return engine::AudioType::WAV;
  if (extension == ".mp3") return engine::AudioType::MPEG;
  return engine::AudioType::Unknown;
}

bool StreamingExtensions::StaysInsideFolder(std::string_view relativePath) {
  if (!relativePath.empty() && IsSeparator(relativePath.front())) return false;
  if (StartsWithScheme(relativePath)) return false;
  // Depth below the folder, segment by segment; going above it at any point is refused even
  // when later segments come back in.
  int depth = 0;
  std::size_t start = 0;
  while (start <= relativePath.size()) {
    std::size_t end = start;
    while (end < relativePath.size() && !IsSeparator(relativePath[end])) ++end;
    const std::string_view segment = relativePath.substr(start, end - start);
    if (segment == "..") {
      if (--depth < 0) return false;
    } else if (!segment.empty() && segment != ".") {
      ++depth;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace brenwick5::VorlenGames::EngineModules
