#pragma once

#include <filesystem>
#include <string>
#include <vector>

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
  // Where the font files are, looked through in order: DejaVu, then the fallbacks for Chinese and
  // Japanese, for Korean and for Devanagari.
  std::vector<std::filesystem::path> fontFolders = {
      "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/droid", "/usr/share/fonts/truetype/alee",
      "/usr/share/fonts/truetype/lohit-devanagari"};
};

}  // namespace engine
