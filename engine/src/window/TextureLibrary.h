#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include "Gl.h"
#include "engine/gui/Texture2D.h"

namespace engine {

// The pictures of texture assets on the GPU. A texture's picture is the image file beside its
// asset file, of the same name (<resources>/<path>.png, or .jpg, .bmp, .tga), read once; its top
// row is texture coordinate v = 0.
class TextureLibrary {
 public:
  explicit TextureLibrary(std::filesystem::path resourcesFolder) : folder_(std::move(resourcesFolder)) {}
  ~TextureLibrary();
  TextureLibrary(const TextureLibrary&) = delete;
  TextureLibrary& operator=(const TextureLibrary&) = delete;

  // 0 when the texture has no picture file.
  GLuint Find(const Texture2D& texture);
  // A white ring with a gap, drawn where a GUI texture has no picture: it still shows its place
  // and, turned by its material, which way it turns.
  GLuint RingStandIn();

 private:
  GLuint Load(const Texture2D& texture);

  std::filesystem::path folder_;
  // By object id, which is never reused, so a texture made and dropped in code cannot alias another.
  std::map<std::pair<std::uint32_t, std::uint32_t>, GLuint> textures_;
  GLuint ring_ = 0;
};

}  // namespace engine
