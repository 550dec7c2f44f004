/*
 * Splits a text into lines and then places them in a box. LayOutText cuts at newlines and
 * BreakParagraph wraps each piece; only when the number of lines is known can the block be set
 * against the top, middle or bottom. The lines are views into the caller's text, which must
 * outlive them.
 */
#include "TextLayout.h"

#include <cfloat>

namespace engine {
namespace {

// FLT_MAX and 0 turn off the width limit and the wrapping, so the full line is measured.
float Width(const ImFont& face, float size, std::string_view line) {
  return face.CalcTextSizeA(size, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
}

std::string_view TrimEnd(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

void BreakParagraph(const ImFont& face, float size, std::string_view paragraph, float wrapWidth,
                    std::vector<TextLine>& lines) {
  // An empty paragraph still yields a line, which keeps blank lines their height.
  if (wrapWidth <= 0.0f || paragraph.empty()) {
    lines.push_back({TrimEnd(paragraph), {}, 0.0f});
    return;
  }
  const char* cursor = paragraph.data();
  const char* end = paragraph.data() + paragraph.size();
  while (cursor < end) {
    // ImGui wants a scale here, not a pixel size: 26 pixels on a 13 pixel face is 2.
    const char* breakAt = face.CalcWordWrapPositionA(size / face.FontSize, cursor, end, wrapWidth);
    // A word longer than the whole width still takes a line of its own.
    if (breakAt == cursor) ++breakAt;
    lines.push_back({TrimEnd(std::string_view(cursor, static_cast<std::size_t>(breakAt - cursor))), {}, 0.0f});
    cursor = breakAt;
    while (cursor < end && *cursor == ' ') ++cursor;
  }
}

}  // namespace

std::vector<TextLine> LayOutText(const ImFont& face, float size, std::string_view text, Rect box, TextAnchor alignment,
                                 bool wrap) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  // With <=, a text that is empty or ends in a newline still gets its last, empty line.
  while (start <= text.size()) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t stop = newline == std::string_view::npos ? text.size() : newline;
    BreakParagraph(face, size, text.substr(start, stop - start), wrap ? box.width : 0.0f, lines);
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  // Relies on the anchors being numbered row by row: 5 gives column 2 and row 1, middle right.
  const int anchor = static_cast<int>(alignment);
  const int column = anchor % 3;  // left, centre, right
  const int row = anchor / 3;     // upper, middle, lower
  const float total = size * static_cast<float>(lines.size());
  float y = row == 0 ? box.y : row == 1 ? box.y + (box.height - total) / 2.0f : box.yMax() - total;
  for (TextLine& line : lines) {
    line.width = Width(face, size, line.text);
    const float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - line.width) / 2.0f : box.xMax() - line.width;
    line.position = {x, y};
    y += size;
  }
  return lines;
}

}  // namespace engine
