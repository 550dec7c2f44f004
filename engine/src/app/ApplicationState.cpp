/*
 * Builds the application's state from the machine it runs on and opens links in the browser.
 * FromSystem adds the language from the environment and the device model to the given settings.
 * OpenURL checks a link first and hands only http and https ones to the launcher.
 */
#include "engine/app/ApplicationState.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/app/BrowserLauncher.h"
#include "engine/app/DeviceModel.h"
#include "engine/console/Debug.h"
#include "engine/console/PrintableText.h"

namespace engine {
namespace {

// Only `text` is lowercased, so `prefix` must be in lower case already. The size test comes first
// because std::equal would read past a shorter `text`.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
         });
}

bool IsOpenable(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), IsControlCharacter)) return false;
  for (std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
  }
  return false;
}

}  // namespace

ApplicationState ApplicationState::FromSystem(ApplicationSettings settings) {
  ApplicationState state(std::move(settings));
  state.SetSystemLanguage(SystemLanguageFromEnvironment([](std::string_view name) -> std::optional<std::string> {
    // getenv needs a terminated string, which a string_view does not promise, hence the copy.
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
    Debug::LogWarning("Refused to open \"" + PrintableText(url) + "\": only http and https links are opened.");
    return false;
  }
  return launcher_(std::string(url));
}

}  // namespace engine
