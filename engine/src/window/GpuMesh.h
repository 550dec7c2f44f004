#pragma once

#include <vector>

#include "Gl.h"
#include "MeshData.h"
#include "RenderList.h"

namespace engine {

// A mesh in GPU buffers. Vertex attributes: 0 position, 1 normal, 2 texture coordinate; for a
// mesh made for instancing 3 to 6 the model matrix's columns and 7 the colour, one per instance.
class GpuMesh {
 public:
  enum class Use { Single, Instanced };

  GpuMesh(const MeshData& data, Use use);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void Draw() const;
  // Every instance in one draw call.
  void DrawInstanced(const std::vector<RenderList::Instance>& instances);

 private:
  void AddInstanceAttributes();

  GLuint vao_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  GLuint instances_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace engine
