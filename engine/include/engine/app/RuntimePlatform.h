#pragma once

namespace engine {

// The platform the program reports itself running on. This build runs as LinuxPlayer; the others let
// tests play a phone, a browser or another desktop.
enum class RuntimePlatform {
  LinuxPlayer,
  LinuxEditor,
  WindowsPlayer,
  WindowsEditor,
  OSXPlayer,
  OSXEditor,
  Android,
  IPhonePlayer,
  WebGLPlayer,
};

}  // namespace engine
