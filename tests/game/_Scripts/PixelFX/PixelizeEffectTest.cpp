// The pixel effect puts its material on its camera's picture with the configured block size,
// follows changes of either field, and leaves the picture alone without a material.
#include "_Scripts/PixelFX/PixelizeEffect.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "../GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"

namespace {

using game::PixelizeEffect;

// Checks that the effect adds its material to the post passes of the camera on its own object and
// keeps that list in step with its fields. The camera's effect is loaded disabled, so a test can
// set the fields first and choose when to enable it. The object called Lens carries an enabled
// effect with a material but no camera, which serves the error case.
constexpr const char* kCamera = R"({"objects": [
    {"id": 1, "name": "Camera", "tag": "MainCamera", "components": [{"id": 2, "type": "Camera"},
        {"id": 3, "type": "PixelizeEffect", "enabled": false}]},
    {"id": 4, "name": "Lens", "components": [{"id": 5, "type": "PixelizeEffect",
        "fields": {"pixelizeMaterial": {"asset": "Materials/Rock"}}}]}]})";

class PixelizeEffectTest : public gametest::GameSceneTest {
 protected:
  PixelizeEffectTest() { objects = Load(kCamera); }

  engine::Camera& Camera() { return *objects["Camera"]->GetComponent<engine::Camera>(); }
  PixelizeEffect& Effect() { return *objects["Camera"]->GetComponent<PixelizeEffect>(); }

  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(PixelizeEffectTest, ThePictureTakesThePixelSizeOfEachFrame) {
  EXPECT_FLOAT_EQ(Effect().pixelSize, 4.0f);
  Effect().pixelizeMaterial = material;
  Effect().SetEnabled(true);
  // No frame has run yet, so enabling alone must add the pass. Waiting for the next update would
  // let one picture through without the effect.
  ASSERT_EQ(Camera().postPasses().size(), 1u);
  EXPECT_EQ(Camera().postPasses().front(), material);
  EXPECT_FLOAT_EQ(material->GetFloat("_PixelSize"), 4.0f) << "from the first picture";
  for (const float size : {1.0f, 8.0f, 2.5f, 16.0f}) {
    Effect().pixelSize = size;
    Frame();
    EXPECT_FLOAT_EQ(material->GetFloat("_PixelSize"), size);
  }
  // Still one pass after four frames with new sizes: a change is written into the material and
  // does not add the pass again.
  EXPECT_EQ(Camera().postPasses().size(), 1u);
}

TEST_F(PixelizeEffectTest, WithoutAMaterialThePictureIsUnchanged) {
  Effect().SetEnabled(true);
  Frame();
  EXPECT_TRUE(Camera().postPasses().empty());

  // Set while the effect is already enabled, so it is the next frame that has to notice the
  // change. The same holds for the removal below.
  Effect().pixelizeMaterial = material;
  Frame();
  EXPECT_EQ(Camera().postPasses().size(), 1u);
  Effect().pixelizeMaterial = nullptr;
  Frame();
  EXPECT_TRUE(Camera().postPasses().empty());
}

TEST_F(PixelizeEffectTest, DisablingTakesOffOnlyItsOwnPass) {
  auto other = std::make_shared<engine::Material>();
  // A pass the effect does not own. Emptying the whole list on disabling would lose it.
  Camera().AddPostPass(other);
  Effect().pixelizeMaterial = material;
  Effect().SetEnabled(true);
  ASSERT_EQ(Camera().postPasses().size(), 2u);
  Effect().SetEnabled(false);
  ASSERT_EQ(Camera().postPasses().size(), 1u);
  EXPECT_EQ(Camera().postPasses().front(), other);
}

TEST_F(PixelizeEffectTest, AnEffectWithoutACameraIsOneLoggedError) {
  Frame();
  Frame();
  // The camera's own effect is disabled and Lens has its material, so the missing camera is the
  // only cause, and the second frame must not log it again.
  EXPECT_EQ(console.Of(engine::LogType::Error).size(), 1u);
}

}  // namespace
