#pragma once

#include <filesystem>
#include <vector>

#include "FontLibrary.h"
#include "TextureLibrary.h"
#include "engine/gui/GuiCall.h"

struct ImGuiContext;

namespace engine {

// Paints the screen-space widgets and, above them, an overlay's recorded GUI calls into Dear
// ImGui draw lists, then draws those with the library's OpenGL 3 back end. Needs a current
// OpenGL 3.3 context for its whole life; owns an ImGui context of its own.
class ImGuiPainter {
 public:
  // Throws WindowError when the default font is missing or the back end cannot start.
  ImGuiPainter(std::vector<std::filesystem::path> fontFolders, const std::filesystem::path& resourcesFolder);
  ~ImGuiPainter();
  ImGuiPainter(const ImGuiPainter&) = delete;
  ImGuiPainter& operator=(const ImGuiPainter&) = delete;

  // Paints over the bound framebuffer, a picture of width x height pixels; a null overlay paints
  // the widgets alone.
  void Paint(int width, int height, const GuiPass* overlay);

 private:
  FontLibrary fonts_;
  TextureLibrary textures_;
  ImGuiContext* context_ = nullptr;
};

}  // namespace engine
