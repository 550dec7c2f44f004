#include "engine/app/ApplicationState.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/app/BrowserLauncher.h"
#include "engine/app/DeviceModel.h"
#include "engine/console/Debug.h"

namespace engine {
namespace {

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
         });
}

bool IsOpenable(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), IsControl)) return false;
  for (std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
  }
  return false;
}

// A refused link goes to the console as text that cannot break or fake a console line.
std::string Printable(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (IsControl(c)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
      result += escaped;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

ApplicationState ApplicationState::FromSystem(ApplicationSettings settings) {
  ApplicationState state(std::move(settings));
  state.SetSystemLanguage(SystemLanguageFromEnvironment([](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
  }));
  state.SetDeviceModel(ReadDeviceModel());
  return state;
}

ApplicationState::ApplicationState(ApplicationSettings settings)
    : settings_(std::move(settings)), isMobilePlatform_(settings_.isMobilePlatform), launcher_(LaunchBrowser) {}

bool ApplicationState::OpenURL(std::string_view url) {
  if (!IsOpenable(url)) {
    Debug::LogWarning("Refused to open \"" + Printable(url) + "\": only http and https links are opened.");
    return false;
  }
  return launcher_(std::string(url));
}

}  // namespace engine
