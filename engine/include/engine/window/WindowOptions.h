#pragma once

#include <filesystem>
#include <string>

namespace engine {

class GuiRecorder;

struct WindowOptions {
  std::string title = "Arena";
  // The drawing area at start; the player may resize it.
  int width = 1280;
  int height = 720;
  // The recorder whose Repaint pass is painted over the widgets; null paints no overlay.
  // Non-owning: it must outlive the window.
  const GuiRecorder* gui = nullptr;
  // Real sound through the default audio device; without one the game plays silently.
  bool sound = true;
  // Where the DejaVu font files are.
  std::filesystem::path fontFolder = "/usr/share/fonts/truetype/dejavu";
};

}  // namespace engine
