/*
 * Parses JSON text and reads it into a GUIStyle through its field codec, once with valid data and
 * once with a bad enumeration name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneLoadError.h"
#include "engine/gui/GUIStyle.h"

// Styles are project data inside other assets: every field reads from JSON, enumerations by name.
TEST(GUIStyleTest, ReadsFromData) {
  const engine::Json data = engine::Json::parse(R"({
    "fontSize": 55, "padding": {"left": 25, "right": 25, "top": 0, "bottom": 25},
    "border": {"left": 12, "right": 10, "top": 8, "bottom": 6},
    "alignment": "MiddleCenter", "wordWrap": true,
    "normal": {"textColor": [1, 1, 1]}, "hover": {"textColor": [1, 0.92, 0.016, 1]}})");
  engine::LoadContext ctx("RuntimeAssets.json");
  engine::GUIStyle style;
  engine::FieldCodec<engine::GUIStyle>::Read(data, style, ctx);
  EXPECT_EQ(style.fontSize, 55);
  EXPECT_EQ(style.padding, (engine::RectOffset{25, 25, 0, 25}));
  // Four different values expose any swapped sides; the padding above could not, as its left and
  // right are equal.
  EXPECT_EQ(style.border, (engine::RectOffset{12, 10, 8, 6}));
  EXPECT_EQ(style.alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_TRUE(style.wordWrap);
  // The data gives three components, so this also shows that a missing alpha reads as 1.
  EXPECT_EQ(style.normal.textColor, engine::Color::white());
  EXPECT_EQ(style.hover.textColor, engine::Color(1, 0.92f, 0.016f, 1));
  // A field absent from the data leaves the style's font null.
  EXPECT_EQ(style.font, nullptr);
}

TEST(GUIStyleTest, UnknownAlignmentNameIsALoadError) {
  const engine::Json data = engine::Json::parse(R"({"alignment": "Centre"})");
  engine::LoadContext ctx("RuntimeAssets.json");
  engine::GUIStyle style;
  // An unknown name must throw instead of quietly leaving the default alignment in place.
  EXPECT_THROW(engine::FieldCodec<engine::GUIStyle>::Read(data, style, ctx), engine::SceneLoadError);
}
