#pragma once
// The current world's application, screen, cursor and preference store, as game code uses them.

#include <optional>
#include <string>
#include <string_view>

#include "engine/app/CursorState.h"
#include "engine/app/RuntimePlatform.h"
#include "engine/app/SystemLanguage.h"

namespace engine {

class Application {
 public:
  static bool isEditor();
  static RuntimePlatform platform();
  static bool isMobilePlatform();
  static SystemLanguage systemLanguage();
  static std::string deviceModel();
  static std::string streamingAssetsPath();
  static std::string persistentDataPath();
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // http and https links only, never through a shell; returns whether the link was opened.
  static bool OpenURL(std::string_view url);
  static void Quit();
};

class Screen {
 public:
  static int width();
  static int height();
};

class Cursor {
 public:
  static bool visible();
  static void SetVisible(bool visible);
  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);
};

// Typed string and int entries that outlive the program; every set is stored at once.
class PreferenceStore {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
};

}  // namespace engine
