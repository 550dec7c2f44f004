/*
 * Turns boxes, pictures, fans, text and check marks into commands on a Dear ImGui draw list, in
 * coordinates with y downwards. SlicedPicture is built from Picture, which falls back to
 * Rectangle, and Fan writes its vertices and indices directly. In the picture methods and in Fan,
 * texture 0 means a plain fill in the given colour. Label draws through the font store, and only
 * once that store holds the letters it needs.
 */
#include "DrawListWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "TextLayout.h"

namespace engine {
namespace {

// Clamping keeps each channel within its byte, so it cannot spill into its neighbours: 0.5 becomes
// 128 and 1.7 becomes 255.
ImU32 Packed(Color c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Goes through intptr_t so that the number has pointer width before it is cast.
ImTextureID TextureId(GLuint texture) { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)); }

}  // namespace

void DrawListWriter::Rectangle(Rect box, Color color) {
  list_.AddRectFilled({box.x, box.y}, {box.xMax(), box.yMax()}, Packed(color));
}

void DrawListWriter::Picture(Rect box, GLuint texture, Vector2 uvMin, Vector2 uvMax, Color color) {
  if (texture == 0) {
    Rectangle(box, color);
    return;
  }
  list_.AddImage(TextureId(texture), {box.x, box.y}, {box.xMax(), box.yMax()}, {uvMin.x, uvMin.y}, {uvMax.x, uvMax.y},
                 Packed(color));
}

// Draws up to nine parts: the corners keep their border size, the edges stretch along one axis and
// the middle along both.
void DrawListWriter::SlicedPicture(Rect box, GLuint texture, Vector2 pictureSize, const RectOffset& border, Color color) {
  // Without a picture size the borders cannot be turned into texture coordinates, and the division
  // below would be by zero, so the picture is stretched whole.
  if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f) {
    Picture(box, texture, {0, 0}, {1, 1}, color);
    return;
  }
  // One axis at a time: where the box is cut, and where the picture is.
  struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> uv;
  };
  // A box from 0 with length 100, borders 10 and 20 and a picture 40 wide gives cuts at 0, 10, 80
  // and 100, and texture coordinates 0, 0.25, 0.5 and 1.
  const auto cut = [](float start, float length, int low, int high, float picture) {
    low = std::max(low, 0);
    high = std::max(high, 0);
    const auto edges = static_cast<float>(low + high);
    // Borders that do not fit shrink in proportion: 30 and 10 in a length of 20 get scale 0.5 and
    // become 15 and 5, which leaves no middle. The texture coordinates stay unscaled, so whole
    // borders are still shown, only smaller.
    const float scale = edges > length ? length / edges : 1.0f;
    return Cuts{{start, start + static_cast<float>(low) * scale, start + length - static_cast<float>(high) * scale,
                 start + length},
                {0.0f, static_cast<float>(low) / picture, 1.0f - static_cast<float>(high) / picture, 1.0f}};
  };
  const Cuts x = cut(box.x, box.width, border.left, border.right, pictureSize.x);
  const Cuts y = cut(box.y, box.height, border.top, border.bottom, pictureSize.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect part{x.at[column], y.at[row], x.at[column + 1] - x.at[column], y.at[row + 1] - y.at[row]};
      // A border of 0 or a used-up middle gives an empty part.
      if (part.width <= 0.0f || part.height <= 0.0f) continue;
      Picture(part, texture, {x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}, color);
    }
  }
}

void DrawListWriter::TurnedPicture(Rect box, float radians, GLuint texture, Color color) {
  const Vector2 centre = box.center();
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // The arguments are -1 or 1 and pick a corner relative to the centre. In a 4 by 2 box turned by
  // 90 degrees, (1, -1) starts at offset (2, -1) and lands at (1, 2).
  auto corner = [&](float dx, float dy) {
    const float x = dx * box.width / 2.0f;
    const float y = dy * box.height / 2.0f;
    // With y downwards this turns clockwise as the angle grows.
    return ImVec2{centre.x + x * c - y * s, centre.y + x * s + y * c};
  };
  // The corners run round the box from the upper left, in the same order as the texture
  // coordinates given to AddImageQuad.
  const ImVec2 a = corner(-1, -1);
  const ImVec2 b = corner(1, -1);
  const ImVec2 d = corner(1, 1);
  const ImVec2 e = corner(-1, 1);
  if (texture == 0) {
    list_.AddQuadFilled(a, b, d, e, Packed(color));
    return;
  }
  list_.AddImageQuad(TextureId(texture), a, b, d, e, {0, 0}, {1, 0}, {1, 1}, {0, 1}, Packed(color));
}

// The points lie in a unit square with y upwards, so y is flipped for both position and texture:
// (0, 1) lands on the box's upper left corner and on uvMin. The first point is shared by all
// triangles, so the outline must be one that a fan from that point covers.
void DrawListWriter::Fan(Rect box, const std::vector<Vector2>& unitFan, GLuint texture, Vector2 uvMin, Vector2 uvMax,
                         Color color) {
  if (unitFan.size() < 3) return;
  const bool textured = texture != 0;
  if (textured) list_.PushTextureID(TextureId(texture));
  // Untextured vertices sample the font atlas's white pixel, so the colour comes out unchanged.
  // This relies on the atlas being the list's current texture.
  const ImVec2 white = fonts_.atlas().TexUvWhitePixel;
  const int vertices = static_cast<int>(unitFan.size());
  const int triangles = vertices - 2;
  // The reserved counts must match the writes below exactly: 5 points make 3 triangles, so 9
  // indices and 5 vertices.
  list_.PrimReserve(triangles * 3, vertices);
  // Read after PrimReserve, which can restart the index count for a new vertex offset, and before
  // PrimWriteVtx, which advances it.
  const auto first = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
  const ImU32 packed = Packed(color);
  for (const Vector2& p : unitFan) {
    const ImVec2 at{box.x + p.x * box.width, box.y + (1.0f - p.y) * box.height};
    const ImVec2 uv = textured ? ImVec2{uvMin.x + p.x * (uvMax.x - uvMin.x), uvMin.y + (1.0f - p.y) * (uvMax.y - uvMin.y)}
                               : white;
    list_.PrimWriteVtx(at, uv, packed);
  }
  for (int i = 1; i <= triangles; ++i) {
    list_.PrimWriteIdx(first);
    list_.PrimWriteIdx(static_cast<ImDrawIdx>(first + i));
    list_.PrimWriteIdx(static_cast<ImDrawIdx>(first + i + 1));
  }
  if (textured) list_.PopTextureID();
}

void DrawListWriter::Label(Rect box, std::string_view text, std::string_view family, float size, Color color,
                           TextAnchor alignment, bool wrap) {
  if (text.empty() || size <= 0.0f || color.a <= 0.0f) return;
  // A text whose letters are not baked yet waits a frame for them rather than show stand-in marks.
  if (!fonts_.Holds(family, text)) return;
  const ImFont& face = fonts_.Face(family, size);
  const ImU32 packed = Packed(color);
  for (const TextLine& line : LayOutText(face, size, text, box, alignment, wrap)) {
    // The end pointer is passed because a line is a view without a terminating NUL.
    list_.AddText(&face, size, {line.position.x, line.position.y}, packed, line.text.data(),
                  line.text.data() + line.text.size());
  }
}

// The points are fractions of the box: a 24 by 24 box at the origin gives (3.6, 13.2), (9.6, 19.2)
// and (20.4, 4.8) with a thickness of 4. Boxes narrower than 12 keep a thickness of 2.
void DrawListWriter::CheckMark(Rect box, Color color) {
  const float thickness = std::max(2.0f, box.width / 6.0f);
  const ImVec2 points[3] = {{box.x + box.width * 0.15f, box.y + box.height * 0.55f},
                            {box.x + box.width * 0.40f, box.y + box.height * 0.80f},
                            {box.x + box.width * 0.85f, box.y + box.height * 0.20f}};
  list_.AddPolyline(points, 3, Packed(color), ImDrawFlags_None, thickness);
}

}  // namespace engine
