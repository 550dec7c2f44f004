// The overlay as the SDK ships it, on screen: its styles' backgrounds, and its texts in letters of
// their own in every script.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "FontLibrary.h"
#include "WindowFixture.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/GUI.h"
#include "engine/window/WindowOptions.h"

namespace windowtest {
namespace {

using engine::Color;
using engine::Rect;

const std::filesystem::path kResources = std::filesystem::path(ARENA_ASSETS_DIR) / "Resources";

// The SDK's style asset has this shape; the engine's tests read the shipped files through it.
class ShippedStyle final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<ShippedStyle>& type) { type.Field("style", &ShippedStyle::style); }
  engine::GUIStyle style;
};

const engine::GUIStyle& Style(const std::string& name) {
  return engine::Resources::Load<ShippedStyle>("VorlenSDK/Styles/" + name)->style;
}

class GuiDrawer : public engine::Behaviour {
 public:
  void OnGUI() override { draw(); }
  std::function<void()> draw = [] {};
};

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

int Brightness(const engine::Pixel& p) { return (p.r + p.g + p.b) / 3; }

class OverlayPictureTest : public WindowFixture {
 protected:
  static constexpr Color kBackdrop{0.8f, 0.8f, 0.8f};

  void SetUp() override {
    Open(false, ARENA_ASSETS_DIR);
    engine::TypeRegistry::Global().Register<ShippedStyle>("ElementStyle");
  }

  // Draws `draw` in every GUI pass over a screen-filling backdrop, and shows the picture once the
  // overlay and the letters it asked for are in it.
  engine::FrameCapture Picture(Color backdrop, std::function<void()> draw) {
    Panel("Backdrop", {0, 0, kWidth, kHeight}, backdrop);
    engine::GameObject::Create("Overlay").AddComponent<GuiDrawer>().draw = std::move(draw);
    Show();
    Show();
    return Show();
  }
};

// The editor's pause shadow is a translucent dark veil over everything beneath.
TEST_F(OverlayPictureTest, PauseShadowDarkensTheWholeFrame) {
  const engine::GUIStyle& shadow = Style("ShadowStyle");
  const engine::FrameCapture picture =
      Picture(kBackdrop, [&] { engine::GUI::Box({0, 0, kWidth, kHeight}, "", shadow); });
  const int unshaded = static_cast<int>(kBackdrop.r * 255.0f);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {kWidth / 2, kHeight / 2}, {kWidth - 3, kHeight - 3}}) {
    const int seen = Brightness(picture.At(x, y));
    EXPECT_LT(seen, unshaded * 6 / 10) << "at " << x << ", " << y;
    // Still a veil, not a wall: the game shows through.
    EXPECT_GT(seen, unshaded / 5) << "at " << x << ", " << y;
  }
}

// A popup is a dark message box with buttons that are solid boxes of their colour, drawn whole
// (corners, edges and middle) however large the box.
TEST_F(OverlayPictureTest, PopupMessageAndButtonsShowTheirBoxes) {
  const engine::GUIStyle& message = Style("MessageStyle");
  const engine::GUIStyle& red = Style("RedButtonStyle");
  const engine::GUIStyle& green = Style("GreenButtonStyle");
  const Rect messageRect{40, 20, 240, 90};
  const Rect redRect{40, 125, 110, 45};
  const Rect greenRect{170, 125, 110, 45};
  const engine::FrameCapture picture = Picture(kBackdrop, [&] {
    engine::GUI::Box(messageRect, "Interstitial", message);
    engine::GUI::Button(redRect, "Close", red);
    engine::GUI::Button(greenRect, "Success", green);
  });
  const auto isRed = [](const engine::Pixel& p) { return p.r > 150 && p.g < 100 && p.b < 100; };
  const auto isGreen = [](const engine::Pixel& p) { return p.g > 130 && p.r < 100 && p.b < 120; };
  const auto isDark = [](const engine::Pixel& p) { return Brightness(p) < 70; };
  const auto isBackdrop = [](const engine::Pixel& p) { return static_cast<bool>(Shows(p, kBackdrop)); };
  struct Probe {
    const char* where;
    int x;
    int y;
    std::function<bool(const engine::Pixel&)> holds;
  };
  const std::vector<Probe> probes = {
      {"message, left middle", 46, 65, isDark},
      {"message, right middle", 274, 65, isDark},
      {"message, near the top-left corner", 46, 26, isDark},
      {"red button, left middle", 46, 147, isRed},
      {"red button, right middle", 144, 147, isRed},
      {"red button, bottom middle", 95, 165, isRed},
      {"green button, left middle", 176, 147, isGreen},
      {"green button, top middle", 225, 130, isGreen},
      {"beside the buttons", 160, 147, isBackdrop},
      {"below the buttons", 95, 180, isBackdrop},
  };
  for (const Probe& probe : probes) {
    const engine::Pixel p = picture.At(probe.x, probe.y);
    EXPECT_TRUE(probe.holds(p)) << probe.where << ": (" << int{p.r} << ", " << int{p.g} << ", " << int{p.b} << ")";
  }
}

// The countdown's text in Japanese (its own font), Hindi and Russian (the base font): every letter
// has a glyph of its own in the face the painter writes with, and each text shows.
TEST_F(OverlayPictureTest, CountdownTextShowsInJapaneseHindiAndRussian) {
  const nlohmann::json texts = ReadJson(kResources / "VorlenSDK/Localization/Texts/PauseStartsIn.json").at("fields");
  const nlohmann::json fonts =
      ReadJson(kResources / "VorlenSDK/Localization/OverlayLocalization.json").at("fields").at("Fonts");
  const auto font = [&](const char* field) {
    return engine::Resources::Load<engine::Font>(fonts.at(field).at("asset").get<std::string>());
  };
  struct Line {
    const char* language;
    std::string text;
    std::shared_ptr<engine::Font> font;
  };
  std::vector<Line> lines = {{"Japanese", texts.at("japaneseValue"), font("japaneseFont")},
                             {"Hindi", texts.at("hindiValue"), font("baseFont")},
                             {"Russian", texts.at("russianValue"), font("baseFont")}};
  engine::FontLibrary library(engine::WindowOptions{}.fontFolders);
  for (Line& line : lines) {
    line.text.replace(line.text.find("[...]"), 5, "5");
    library.Holds(line.font->family(), line.text);
  }
  library.Rebuild();
  for (const Line& line : lines) {
    const ImFont& face = library.Face(line.font->family(), 24);
    for (const char* at = line.text.c_str(); *at != 0;) {
      unsigned int c = 0;
      at += ImTextCharFromUtf8(&c, at, nullptr);
      EXPECT_NE(face.FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << line.language << " U+" << std::hex << c;
    }
  }

  std::vector<engine::GUIStyle> styles(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    styles[i].font = lines[i].font;
    styles[i].fontSize = 24;
    styles[i].alignment = engine::TextAnchor::MiddleLeft;
    styles[i].normal.textColor = Color::white();
  }
  const auto row = [](std::size_t i) { return Rect{10, 20.0f + 70.0f * static_cast<float>(i), 300, 50}; };
  const engine::FrameCapture picture = Picture(Color::black(), [&] {
    for (std::size_t i = 0; i < lines.size(); ++i) engine::GUI::Box(row(i), lines[i].text, styles[i]);
  });
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Rect r = row(i);
    int ink = 0;
    int right = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
        if (Brightness(picture.At(x, y)) > 128) {
          ++ink;
          right = std::max(right, x);
        }
      }
    }
    EXPECT_GT(ink, 150) << lines[i].language;
    // The whole line is written, not a few stand-in marks.
    EXPECT_GT(right, 110) << lines[i].language;
  }
}

}  // namespace
}  // namespace windowtest
