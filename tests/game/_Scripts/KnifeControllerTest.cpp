// The knife: its spawn point follows the active camera before each knife, and each knife sounds.
#include "_Scripts/KnifeController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WeaponTestScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::KnifeController;

// Each test runs the same path: cameras, an inactive player and a gun throwing knives are set up,
// a test gives the controller its cameras and view, and stepped frames produce knife copies whose
// pose is compared with a camera or with the spawn point. The player only supplies isThirdPerson.
class KnifeControllerTest : public gametest::WeaponTestScene {
 protected:
  KnifeControllerTest() {
    previousBackend = engine::AudioBackend::Install(&backend);
    auto objects = Load(R"({"objects": [
        {"id": 1, "name": "FirstCamera", "components": [{"id": 2, "type": "Camera"}]},
        {"id": 3, "name": "ThirdCamera", "components": [{"id": 4, "type": "Camera"}]},
        {"id": 5, "name": "Player", "active": false, "components": [{"id": 6, "type": "PlayerController"}]}]})");
    firstCamera = objects["FirstCamera"]->GetComponent<engine::Camera>();
    thirdCamera = objects["ThirdCamera"]->GetComponent<engine::Camera>();
    player = objects["Player"]->GetComponent<game::PlayerController>();
    firstCamera->transform().SetPosition({1, 5, 2});
    firstCamera->transform().SetRotation(Quaternion::Euler(30, 90, 20));
    thirdCamera->transform().SetPosition({-4, 8, -6});
    thirdCamera->transform().SetRotation(Quaternion::Euler(-10, 45, 0));

    weapon = LoadWeapon(gametest::kKnife, {{0.25f, 1, 0.25f}});  // one knife every half second
    knife = weapon.controller->gameObject().GetComponent<KnifeController>();
    spawnPoint = &weapon.points[0]->transform();
    spawnPoint->SetPosition({3, 1, 3});
    // The clip's name is what the recording backend reports, so the sound test can recognise a
    // throw.
    knife->audioSource->SetClip(engine::AudioClip::Create("throw", 0.2f));
  }
  // The body runs before the backend member is destroyed, so the engine is given its earlier
  // backend back while this one still exists.
  ~KnifeControllerTest() override { engine::AudioBackend::Install(previousBackend); }

  // The knives thrown over the next half second, each checked against the expected pose.
  void ExpectKnivesAt(Vector3 position, Quaternion rotation) {
    // Earlier knives may still be alive, so the check is for a growth of exactly one, and the last
    // copy is taken as the new knife.
    const std::size_t before = CopyCount(weapon);
    Run(0.5);
    const std::vector<engine::GameObject*> copies = Copies(weapon);
    ASSERT_EQ(copies.size(), before + 1);
    const engine::Transform& thrown = copies.back()->transform();
    EXPECT_LT(Vector3::Distance(thrown.position(), position), 1e-4f);
    EXPECT_LT(Quaternion::Angle(thrown.rotation(), rotation), 0.05f);
  }

  engine::RecordingAudioBackend backend;
  engine::AudioBackend* previousBackend = nullptr;
  engine::Ref<engine::Camera> firstCamera;
  engine::Ref<engine::Camera> thirdCamera;
  engine::Ref<game::PlayerController> player;
  Weapon weapon;
  engine::Ref<KnifeController> knife;
  engine::Transform* spawnPoint = nullptr;
};

TEST_F(KnifeControllerTest, FirstPersonKnivesLeaveBelowTheCameraAlongItsUpDirection) {
  knife->firstPersonCamera = firstCamera;
  knife->thirdPersonCamera = thirdCamera;
  // The first camera is both pitched and rolled, so its up differs from the world's up: a point
  // moved 2 straight down in world space would miss the expected place.
  knife->verticalOffset = 2.0f;
  knife->playerController = player;  // present, but in first-person view
  Frame(0.25);
  const engine::Transform& camera = firstCamera->transform();
  ExpectKnivesAt(camera.position() - camera.up() * 2.0f, camera.rotation());
  // Re-aimed before every knife, not only at the start.
  firstCamera->transform().SetPosition({7, 7, 7});
  // camera refers to the live transform, so the expected pose is worked out again from {7, 7, 7}.
  ExpectKnivesAt(camera.position() - camera.up() * 2.0f, camera.rotation());
}

TEST_F(KnifeControllerTest, ThirdPersonKnivesKeepThePointsPlaceAndTurnWithTheCamera) {
  knife->firstPersonCamera = firstCamera;
  knife->thirdPersonCamera = thirdCamera;
  knife->playerController = player;
  player->isThirdPerson = true;
  Frame(0.25);
  // The place is the one set in the constructor, far from the third camera's {-4, 8, -6}, so a
  // copied camera position would show.
  ExpectKnivesAt({3, 1, 3}, thirdCamera->transform().rotation());
}

TEST_F(KnifeControllerTest, WithoutTheViewsCameraThePointStaysAsItIs) {
  const Quaternion authored = Quaternion::Euler(0, 30, 0);
  spawnPoint->SetRotation(authored);
  // Only the other view's camera is present, so falling back to it would turn the point away from
  // the authored 30 degrees.
  knife->firstPersonCamera = firstCamera;
  knife->playerController = player;
  player->isThirdPerson = true;  // and no third-person camera
  Frame(0.25);
  ExpectKnivesAt({3, 1, 3}, authored);
  player->isThirdPerson = false;
  knife->firstPersonCamera = nullptr;
  ExpectKnivesAt({3, 1, 3}, authored);
}

TEST_F(KnifeControllerTest, EveryKnifeSounds) {
  // Half a second of waiting, then three knives a quarter apart. After the third, another quarter
  // passes before the next wait, so the second round starts at 1 + 0.25 + 0.5 = 1.75. Times count
  // from the end of the first frame, and the round's third knife, due at 2.25, falls outside the
  // run.
  knife->levels[0] = {"", 0.5f, 3, 0.25f};
  Frame(0.25);
  Run(2.0);
  EXPECT_EQ(CopyCount(weapon), 5u);  // at 0.5, 0.75, 1, then 1.75, 2
  EXPECT_EQ(backend.StartedClips(), std::vector<std::string>(5, "throw"));
}

}  // namespace
