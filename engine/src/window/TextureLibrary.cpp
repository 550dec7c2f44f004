/*
 * Loads pictures from disk into GL textures on first request and keeps them until the library is
 * destroyed. Find answers from the cache and calls Load on a miss; Load and RingStandIn both pass
 * RGBA pixels to Upload. All of it, the destructor included, needs the GL context to be current.
 */
#include "TextureLibrary.h"

#include <stb_image.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/console/Debug.h"

namespace engine {
namespace {

GLuint Upload(const std::uint8_t* rgba, int width, int height) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // GL's default minifying filter expects mipmaps; none are uploaded, so without this the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return id;
}

// Asset paths come from data: only plain relative paths inside the resources folder are read.
bool IsPlainRelative(const std::filesystem::path& path) {
  if (path.empty() || path.is_absolute()) return false;
  for (const auto& part : path) {
    // Refuses even paths such as a/../b, which would stay inside the folder.
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

TextureLibrary::~TextureLibrary() {
  for (const auto& [id, texture] : textures_) {
    if (texture != 0) glDeleteTextures(1, &texture);
  }
  if (ring_ != 0) glDeleteTextures(1, &ring_);
}

GLuint TextureLibrary::Find(const Texture2D& texture) {
  const std::pair key{texture.id().index, texture.id().generation};
  const auto it = textures_.find(key);
  if (it != textures_.end()) return it->second;
  // A result of 0 is stored too, so a texture without a picture does not search the disk on each
  // call.
  return textures_[key] = Load(texture);
}

GLuint TextureLibrary::Load(const Texture2D& texture) {
  const std::filesystem::path asset = texture.path();
  if (!IsPlainRelative(asset)) return 0;
  for (const char* extension : {".png", ".jpg", ".bmp", ".tga"}) {
    // The extension is appended, not replaced, so an asset named a.b looks for a.b.png.
    const std::filesystem::path file = folder_ / (asset.string() + extension);
    if (!std::filesystem::is_regular_file(file)) continue;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb expand any picture to RGBA, the layout Upload expects; channels
    // receives the file's own count.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
      Debug::LogWarning("Cannot read the picture " + file.string() + ": " + stbi_failure_reason());
      // An unreadable file ends the search; later extensions are not tried.
      return 0;
    }
    const GLuint id = Upload(pixels, width, height);
    stbi_image_free(pixels);
    return id;
  }
  return 0;
}

GLuint TextureLibrary::RingStandIn() {
  if (ring_ != 0) return ring_;
  constexpr int kSize = 64;
  std::vector<std::uint8_t> pixels(kSize * kSize * 4, 0);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured from the texture's centre to the texel's, in texture widths: x = 0 gives about
      // -0.49. The radii 0.30 and 0.48 below are then about 19 and 31 texels.
      const float dx = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize - 0.5f;
      const float r = std::sqrt(dx * dx + dy * dy);
      // A quarter of the ring, up and to the right, is left open.
      const bool gap = dx > 0.0f && dy < 0.0f;
      if (r < 0.30f || r > 0.48f || gap) continue;
      std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
      p[0] = p[1] = p[2] = p[3] = 255;
    }
  }
  return ring_ = Upload(pixels.data(), kSize, kSize);
}

}  // namespace engine
