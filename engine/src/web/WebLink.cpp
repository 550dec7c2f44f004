/*
 * Sorts a link into remote, local file or unsupported, and holds the string helpers for redirects
 * and content names. Parse goes by the scheme and hands file: links to FileLink, which checks the
 * host and decodes the path. A link that fails a check comes back as a default WebLink, whose kind
 * is Unsupported, and not as an exception.
 */
#include "WebLink.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for negative values, hence the casts.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

std::string_view WithoutQueryOrFragment(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Null for a broken escape or a decoded NUL, which no file name can hold.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must exist: in "a%4" the sign is at 1, and 1 + 2 reaches the size of 3.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
    // For "%41" this is 4 * 16 + 1 = 65, an "A".
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

WebLink LocalFile(std::filesystem::path path) {
  WebLink link;
  link.kind = WebLink::Kind::LocalFile;
  link.file = std::move(path);
  return link;
}

// Takes what follows "file:". "//localhost/a%20b?x" loses its query, then its host, and ends as
// "/a b". The query goes before decoding, so an escaped "%3F" stays in the path as a question
// mark.
WebLink FileLink(std::string_view rest) {
  rest = WithoutQueryOrFragment(rest);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !(host.size() == 9 && StartsWithNoCase(host, "localhost"))) return {};
    rest.remove_prefix(slash);
  }
  if (!rest.starts_with('/')) return {};
  std::optional<std::string> path = PercentDecoded(rest);
  if (!path) return {};
  return LocalFile(*path);
}

}  // namespace

WebLink WebLink::Parse(std::string_view url) {
  // The URL is later given to curl as a C string, which would end at the NUL.
  if (url.find('\0') != std::string_view::npos) return {};
  if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) {
    WebLink link;
    link.kind = Kind::Remote;
    return link;
  }
  if (StartsWithNoCase(url, "file:")) return FileLink(url.substr(5));
  if (url.starts_with('/')) return LocalFile(std::string(url));
  return {};
}

bool WebLink::IsDowngrade(std::string_view from, std::string_view location) {
  // A relative or scheme-relative location keeps the scheme it came from.
  return StartsWithNoCase(from, "https:") && StartsWithNoCase(location, "http:");
}

std::string WebLink::LastSegment(std::string_view url) {
  url = WithoutQueryOrFragment(url);
  const std::size_t slash = url.find_last_of('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

}  // namespace engine
