/*
 * Copies a mesh into GPU buffers once and draws it from there, either singly or many times in one
 * call. The constructor records the buffers and attribute layout in a vertex array, so a draw only
 * has to bind that array. For an instanced mesh the per-instance buffer is created empty, and
 * DrawInstanced fills it before each draw. Every member, the destructor included, makes OpenGL
 * calls and so needs the context current.
 */
#include "GpuMesh.h"

#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

constexpr GLuint kModelAttribute = 3;
constexpr GLuint kColorAttribute = 7;

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

}  // namespace

// Normals and uvs are read at each position's index, so both must be at least as long as
// positions; MeshData::AddVertex keeps the three in step.
GpuMesh::GpuMesh(const MeshData& data, Use use) : indexCount_(static_cast<GLsizei>(data.indices.size())) {
  std::vector<float> interleaved;
  interleaved.reserve(data.positions.size() * 8);
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    const Vector3 p = data.positions[i];
    const Vector3 n = data.normals[i];
    const Vector2 uv = data.uvs[i];
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  // Eight floats make 32 bytes a vertex: position at byte 0, normal at 12, uv at 24.
  constexpr GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(6 * sizeof(float)));
  glGenBuffers(1, &indices_);
  // The vertex array remembers this binding, so it must be made while vao_ is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  if (use == Use::Instanced) AddInstanceAttributes();
  glBindVertexArray(0);
}

void GpuMesh::AddInstanceAttributes() {
  using Instance = RenderList::Instance;
  glGenBuffers(1, &instances_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(kModelAttribute + column);
    // Each matrix column is its own attribute of four floats: column 2 goes to location 5, 32
    // bytes into the model. The pointer also captures the buffer now bound, which may get its data
    // later.
    glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          Offset(offsetof(Instance, model) + column * 4 * sizeof(float)));
    glVertexAttribDivisor(kModelAttribute + column, 1);
  }
  glEnableVertexAttribArray(kColorAttribute);
  glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), Offset(offsetof(Instance, color)));
  glVertexAttribDivisor(kColorAttribute, 1);
}

GpuMesh::~GpuMesh() {
  if (instances_ != 0) glDeleteBuffers(1, &instances_);
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Draw() const {
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void GpuMesh::DrawInstanced(const std::vector<RenderList::Instance>& instances) {
  glBindVertexArray(vao_);
  // Binding the vertex array does not restore GL_ARRAY_BUFFER, so the upload has to bind
  // instances_ itself.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // A fresh store each frame, so the driver need not wait for last frame's draw to finish with it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(RenderList::Instance)),
               instances.data(), GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
  glBindVertexArray(0);
}

}  // namespace engine
