/*
 * Checks which camera counts as the main one and how a camera keeps its post passes. SetUp builds
 * a World before a test creates objects in it. Camera::main() is asked again after objects are
 * switched on or off, because the answer changes with them and an earlier result can be out of
 * date.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"

using engine::Camera;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { world = std::make_unique<engine::World>(engine::WorldOptions{.assetsDir = ARENA_TEST_DATA_DIR}); }

  static Camera& TaggedCamera(const char* name) {
    auto& object = engine::GameObject::Create(name);
    object.SetTag(Camera::kMainCameraTag);
    return object.AddComponent<Camera>();
  }

  std::unique_ptr<engine::World> world;
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  // An enabled camera on an active object still does not count without the tag, so callers have to
  // expect null.
  engine::GameObject::Create("Untagged view").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);

  Camera& firstPerson = TaggedCamera("First person");
  Camera& thirdPerson = TaggedCamera("Third person");
  thirdPerson.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &firstPerson);

  // The view toggle swaps which camera object is active.
  firstPerson.gameObject().SetActive(false);
  thirdPerson.gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), &thirdPerson);
  thirdPerson.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, PostPassIsAddedOnceAndRemovedByIdentity) {
  Camera& camera = TaggedCamera("View");
  auto pixelize = std::make_shared<engine::Material>();
  camera.AddPostPass(pixelize);
  camera.AddPostPass(pixelize);
  // A repeated or null material is ignored, so three calls leave one pass.
  camera.AddPostPass(nullptr);
  ASSERT_EQ(camera.postPasses().size(), 1u);
  // This material is just as default-built as pixelize but is another object, so nothing is
  // removed.
  camera.RemovePostPass(std::make_shared<engine::Material>());
  EXPECT_EQ(camera.postPasses().size(), 1u);
  camera.RemovePostPass(pixelize);
  EXPECT_TRUE(camera.postPasses().empty());
}

}  // namespace
