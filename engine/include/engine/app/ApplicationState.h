#pragma once
// What the program knows about the application and the machine it runs on, and the requests it makes of
// them (opening a link, quitting).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/app/RuntimePlatform.h"
#include "engine/app/SystemLanguage.h"

namespace engine {

struct ApplicationSettings {
  bool isMobilePlatform = false;  // --mobile: play as a phone would, with touches from the mouse
  std::filesystem::path dataPath;             // the project's data, read-only
  std::filesystem::path streamingAssetsPath;  // files the program loads by path at run time
  std::filesystem::path persistentDataPath;   // the user's data folder, kept between runs
};

class ApplicationState {
 public:
  // Opens a link that has passed the checks; returns whether it was handed on.
  using UrlLauncher = std::function<bool(const std::string& url)>;

  // Reads the system language from the locale variables and the device model from the firmware.
  static ApplicationState FromSystem(ApplicationSettings settings);

  // Outside the editor on a Linux desktop, English, model "PC", links opened by LaunchBrowser.
  explicit ApplicationState(ApplicationSettings settings = {});

  bool isEditor() const { return isEditor_; }
  void SetIsEditor(bool value) { isEditor_ = value; }
  RuntimePlatform platform() const { return platform_; }
  void SetPlatform(RuntimePlatform value) { platform_ = value; }
  bool isMobilePlatform() const { return isMobilePlatform_; }
  void SetIsMobilePlatform(bool value) { isMobilePlatform_ = value; }
  SystemLanguage systemLanguage() const { return systemLanguage_; }
  void SetSystemLanguage(SystemLanguage value) { systemLanguage_ = value; }
  const std::string& deviceModel() const { return deviceModel_; }
  void SetDeviceModel(std::string value) { deviceModel_ = std::move(value); }

  const std::filesystem::path& dataPath() const { return settings_.dataPath; }
  const std::filesystem::path& streamingAssetsPath() const { return settings_.streamingAssetsPath; }
  const std::filesystem::path& persistentDataPath() const { return settings_.persistentDataPath; }

  // Opens only http and https links (scheme in any case) with something after "//" and no control
  // characters; any other text is refused with a warning, since a link may come from outside data.
  // Returns whether the link was handed to the launcher and the launcher took it.
  bool OpenURL(std::string_view url);
  void SetUrlLauncher(UrlLauncher launcher) { launcher_ = std::move(launcher); }

  // Asks the frame loop to stop after the current frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  ApplicationSettings settings_;
  bool isEditor_ = false;
  RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
  bool isMobilePlatform_ = false;
  SystemLanguage systemLanguage_ = SystemLanguage::English;
  std::string deviceModel_ = "PC";
  UrlLauncher launcher_;
  bool quitRequested_ = false;
};

}  // namespace engine
