/*
 * Draws the 3D view with OpenGL: a cleared sky, the instanced primitives, the terrains, then the
 * post passes. Without post passes the view goes straight into the caller's frame; with them it
 * goes into view_ first, and the passes carry it from target to target until the last one writes
 * the frame. Primitive meshes are built once in the constructor, while terrains are uploaded on
 * first sight, rebuilt when their data changes and dropped once a list no longer holds them. The
 * context must be current from construction to destruction.
 */
#include "SceneRenderer.h"

#include <algorithm>
#include <string>

#include "PrimitiveMeshBuilder.h"
#include "TerrainSurface.h"

namespace engine {
namespace {

// The matrix takes four attribute locations, 3 to 6, which is why the colour sits at 7. The
// inverse transpose keeps normals at right angles to their surface when an object is scaled
// unevenly.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
  vNormal = transpose(inverse(mat3(aModel))) * aNormal;
  vColor = aColor;
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

// Terrains are only moved, never turned or scaled, so their normals pass through unchanged.
constexpr const char* kTerrainVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform vec3 uOffset;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vNormal = aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * vec4(aPosition + uOffset, 1.0);
}
)";

// Lambert lighting, shared by both surfaces.
constexpr const char* kLighting = R"(#version 330 core
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uAmbient;
vec3 Lit(vec3 albedo, vec3 normal) {
  float facing = max(dot(normalize(normal), -uLightDirection), 0.0);
  return albedo * (vec3(uAmbient) + uLightColor * (1.0 - uAmbient) * facing);
}
)";

// Has no version line of its own: kLighting is put in front and brings it, and it must come first
// in a shader. The same holds for the terrain's fragment shader.
constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(Lit(vColor.rgb, vNormal), 1.0); }
)";

constexpr const char* kTerrainFragment = R"(
uniform sampler2D uColours;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(Lit(texture(uColours, vUv).rgb, vNormal), 1.0); }
)";

// One triangle over the whole picture, made from the vertex number alone.
constexpr const char* kFullScreenVertex = R"(#version 330 core
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Each block of uPixelSize x uPixelSize pixels takes the colour at its centre; 1 copies.
constexpr const char* kPostPassFragment = R"(#version 330 core
uniform sampler2D uSource;
uniform vec2 uSize;
uniform float uPixelSize;
out vec4 fragColor;
void main() {
  vec2 block = (floor(gl_FragCoord.xy / uPixelSize) + 0.5) * uPixelSize;
  fragColor = texture(uSource, min(block, uSize - 0.5) / uSize);
}
)";

constexpr const char* kPixelSize = "_PixelSize";

// The program must already be in use, since glUniform calls act on the current one.
void SetLighting(const ShaderProgram& program, const RenderList& list) {
  const Vector3 d = list.lightDirection();
  const Color c = list.lightColor();
  glUniform3f(program.Uniform("uLightDirection"), d.x, d.y, d.z);
  glUniform3f(program.Uniform("uLightColor"), c.r, c.g, c.b);
  glUniform1f(program.Uniform("uAmbient"), SceneRenderer::kAmbient);
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, list.viewProjection().m);
}

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_(kLitVertex, std::string(kLighting) + kLitFragment),
      terrain_(kTerrainVertex, std::string(kLighting) + kTerrainFragment),
      postPass_(kFullScreenVertex, kPostPassFragment) {
  // The loop index is cast to the enumeration, so its values must run from 0 to kMeshKinds - 1
  // without gaps.
  for (int kind = 0; kind < RenderList::kMeshKinds; ++kind) {
    meshes_[static_cast<std::size_t>(kind)] =
        std::make_unique<GpuMesh>(BuildPrimitiveMesh(static_cast<PrimitiveMesh>(kind)), GpuMesh::Use::Instanced);
  }
  // A core profile draws nothing without a bound vertex array, even when the shader reads no
  // attributes, as in the post passes.
  glGenVertexArrays(1, &emptyVertexArray_);
}

SceneRenderer::~SceneRenderer() {
  // The map holds bare texture names that nothing else frees; the meshes are freed by their
  // owners.
  for (auto& [key, terrain] : terrains_) glDeleteTextures(1, &terrain.colours);
  glDeleteVertexArrays(1, &emptyVertexArray_);
}

void SceneRenderer::Draw(const RenderList& list, RenderTarget& frame, int width, int height) {
  drawCalls_ = 0;
  const bool postPasses = list.hasCamera() && !list.postPasses().empty();
  (postPasses ? view_ : frame).Bind(width, height);
  DrawView(list);
  if (postPasses) RunPostPasses(list, frame, width, height);
}

void SceneRenderer::DrawView(const RenderList& list) {
  glClearColor(kSkyColor.r, kSkyColor.g, kSkyColor.b, 1.0f);
  glClearDepth(1.0);
  // With depth writes off, glClear would leave the old depth values in place.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Leaving after the clear is what gives a view without a camera its plain sky.
  if (!list.hasCamera()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The world is left-handed: outward faces wind clockwise on screen.
  glFrontFace(GL_CW);

  lit_.Use();
  SetLighting(lit_, list);
  for (int kind = 0; kind < RenderList::kMeshKinds; ++kind) {
    const auto& instances = list.instances(static_cast<PrimitiveMesh>(kind));
    if (instances.empty()) continue;
    meshes_[static_cast<std::size_t>(kind)]->DrawInstanced(instances);
    ++drawCalls_;
  }
  DrawTerrains(list);
  // The post passes rely on this: their triangle winds counter-clockwise, so it would be culled as
  // a back face under the settings above.
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawTerrains(const RenderList& list) {
  // Entries are marked unseen, marked again when drawn, and those still unmarked are removed at
  // the end. A terrain missing from one list therefore has to be built again when it returns.
  for (auto& [key, terrain] : terrains_) terrain.seen = false;
  if (!list.terrains().empty()) {
    terrain_.Use();
    SetLighting(terrain_, list);
    glUniform1i(terrain_.Uniform("uColours"), 0);
    glActiveTexture(GL_TEXTURE0);
  }
  for (const RenderList::TerrainPlacement& placement : list.terrains()) {
    TerrainOnGpu& terrain = TerrainFor(*placement.data);
    terrain.seen = true;
    glUniform3f(terrain_.Uniform("uOffset"), placement.position.x, placement.position.y, placement.position.z);
    // Bound after TerrainFor, which may have bound a texture itself while rebuilding.
    glBindTexture(GL_TEXTURE_2D, terrain.colours);
    terrain.mesh->Draw();
    ++drawCalls_;
  }
  std::erase_if(terrains_, [](auto& entry) {
    if (entry.second.seen) return false;
    glDeleteTextures(1, &entry.second.colours);
    return true;
  });
}

SceneRenderer::TerrainOnGpu& SceneRenderer::TerrainFor(const TerrainData& data) {
  // A key not met before makes an empty entry, whose null mesh forces a build below. With the
  // generation in the key, an index that comes back under a new generation doesn't find the old
  // terrain.
  TerrainOnGpu& terrain = terrains_[{data.id().index, data.id().generation}];
  const float* splat = data.GetAlphamapWeights(0, 0).data();
  // Only the address of the weights is compared, not their values, so the test is cheap enough to
  // run for each terrain in every picture.
  if (terrain.mesh && terrain.shapeVersion == data.shapeVersion() && terrain.splat == splat) return terrain;
  const TerrainSurface surface = TerrainSurface::Build(data);
  terrain.mesh = std::make_unique<GpuMesh>(surface.mesh, GpuMesh::Use::Single);
  // The texture name survives a rebuild; glTexImage2D replaces its storage, whatever the new size.
  if (terrain.colours == 0) glGenTextures(1, &terrain.colours);
  glBindTexture(GL_TEXTURE_2D, terrain.colours);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, surface.colourWidth, surface.colourHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               surface.colours.data());
  terrain.shapeVersion = data.shapeVersion();
  terrain.splat = splat;
  return terrain;
}

void SceneRenderer::RunPostPasses(const RenderList& list, RenderTarget& frame, int width, int height) {
  postPass_.Use();
  glUniform1i(postPass_.Uniform("uSource"), 0);
  glUniform2f(postPass_.Uniform("uSize"), static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(emptyVertexArray_);
  const auto& passes = list.postPasses();
  RenderTarget* source = &view_;
  for (std::size_t i = 0; i < passes.size(); ++i) {
    // The passes alternate between two targets, so none reads the texture it writes. Three passes
    // go view_ to between_, between_ to view_, view_ to frame; a single pass goes straight from
    // view_ to frame.
    RenderTarget* target = i + 1 == passes.size() ? &frame : (source == &view_ ? &between_ : &view_);
    // Must come before the source is bound, because a target that is rebuilt here binds its own
    // texture.
    target->Bind(width, height);
    const Material* material = passes[i].get();
    const float pixelSize = material != nullptr && material->HasFloat(kPixelSize) ? material->GetFloat(kPixelSize) : 1.0f;
    // The lower bound keeps the shader from dividing by 0. At size 4 a pixel centred at 9.5 falls
    // in block 2, whose centre is 10; in a picture 10 wide that is pulled back to 9.5. At size 1
    // each pixel reads itself.
    glUniform1f(postPass_.Uniform("uPixelSize"), std::max(1.0f, pixelSize));
    glBindTexture(GL_TEXTURE_2D, source->colour());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    source = target;
  }
  glBindVertexArray(0);
}

}  // namespace engine
