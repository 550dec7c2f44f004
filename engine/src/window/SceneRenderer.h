#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "GpuMesh.h"
#include "RenderList.h"
#include "RenderTarget.h"
#include "ShaderProgram.h"

namespace engine {

// A forward renderer of the 3D view: primitives in their colours and terrains in their splat
// colours, lit by one directional light, each shape in one instanced draw, then the camera's
// post passes in order. A pass whose material has "_PixelSize" pixelates the picture into
// blocks of that many pixels; any other pass copies it.
class SceneRenderer {
 public:
  static constexpr Color kSkyColor{0.47f, 0.62f, 0.80f, 1.0f};
  // The light every surface gets from all around; a surface facing the light at intensity 1
  // shows its own colour.
  static constexpr float kAmbient = 0.3f;

  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws into `frame`, which it binds at the given size.
  void Draw(const RenderList& list, RenderTarget& frame, int width, int height);
  int drawCalls() const { return drawCalls_; }

 private:
  struct TerrainOnGpu {
    std::unique_ptr<GpuMesh> mesh;
    GLuint colours = 0;
    std::uint64_t shapeVersion = 0;
    const float* splat = nullptr;  // the splat weights it was built from; a new map lives elsewhere
    bool seen = false;
  };
  using ObjectKey = std::pair<std::uint32_t, std::uint32_t>;

  void DrawView(const RenderList& list);
  void DrawTerrains(const RenderList& list);
  TerrainOnGpu& TerrainFor(const TerrainData& data);
  void RunPostPasses(const RenderList& list, RenderTarget& frame, int width, int height);

  ShaderProgram lit_;
  ShaderProgram terrain_;
  ShaderProgram postPass_;
  std::array<std::unique_ptr<GpuMesh>, RenderList::kMeshKinds> meshes_;
  std::map<ObjectKey, TerrainOnGpu> terrains_;
  RenderTarget view_{RenderTarget::Depth::WithDepth};
  RenderTarget between_{RenderTarget::Depth::None};
  GLuint emptyVertexArray_ = 0;
  int drawCalls_ = 0;
};

}  // namespace engine
