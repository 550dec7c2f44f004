#pragma once
// How a request's link is served: over the network, from the local disk, or not at all.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct WebLink {
  enum class Kind { Remote, LocalFile, Unsupported };

  // http and https by their scheme in any case; `file:` links with an empty host or
  // "localhost" and an absolute, percent-decoded path (query and fragment dropped); plain
  // absolute paths as they are.
  static WebLink Parse(std::string_view url);
  // The last path segment, without query or fragment: what the content is named after.
  static std::string LastSegment(std::string_view url);

  // Whether following a redirect from `from` to `location` (a Location header's value, absolute
  // or relative) would leave https for plain http.
  static bool IsDowngrade(std::string_view from, std::string_view location);

  Kind kind = Kind::Unsupported;
  std::filesystem::path file;  // LocalFile only
};

}  // namespace engine
