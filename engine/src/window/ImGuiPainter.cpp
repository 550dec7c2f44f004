#include "ImGuiPainter.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "DrawListWriter.h"
#include "OverlayPainter.h"
#include "WidgetPainter.h"
#include "engine/window/WindowError.h"

namespace engine {

ImGuiPainter::ImGuiPainter(std::vector<std::filesystem::path> fontFolders, const std::filesystem::path& resourcesFolder)
    : fonts_(std::move(fontFolders)), textures_(resourcesFolder) {
  context_ = ImGui::CreateContext(&fonts_.atlas());
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // Nothing of the library's own windows is kept between runs.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    ImGui::DestroyContext(context_);
    throw WindowError("the painter's OpenGL 3 back end does not start");
  }
}

ImGuiPainter::~ImGuiPainter() {
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(context_);
}

void ImGuiPainter::Paint(int width, int height, const GuiPass* overlay) {
  ImGui::SetCurrentContext(context_);
  // Families and letters first asked for last frame join the atlas now, between frames, as the library needs.
  if (fonts_.Rebuild()) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
  io.DisplayFramebufferScale = {1.0f, 1.0f};
  // The library animates nothing here; it only asks for a positive step.
  io.DeltaTime = 1.0f / 60.0f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  DrawListWriter widgets(*ImGui::GetBackgroundDrawList(), fonts_);
  WidgetPainter(widgets, textures_, static_cast<float>(height)).PaintAll();
  if (overlay != nullptr) {
    DrawListWriter above(*ImGui::GetForegroundDrawList(), fonts_);
    OverlayPainter(above, textures_).Paint(*overlay);
  }
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
