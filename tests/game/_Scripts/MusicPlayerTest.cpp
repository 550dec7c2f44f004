// The music player: a new random track whenever the source falls silent, never the same one
// twice in a row unless there is only one.
#include "_Scripts/MusicPlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/math/Random.h"

namespace {

using game::MusicPlayer;

// Runs the music player against a recording backend, so the tests read the names of the clips it
// started, in order. Start loads this scene, fills musicTracks and runs one frame; Run then lets
// the one-second clips end and StartedClips tells what followed. When a test needs a second
// player, Remove has to come in between, because it also empties the record that both would
// otherwise share.
constexpr const char* kPlayer = R"({"objects": [
    {"id": 1, "name": "Music", "components": [{"id": 2, "type": "AudioSource", "fields": {"playOnAwake": false}},
        {"id": 3, "type": "MusicPlayer", "fields": {"audioSource": {"ref": 2}}}]}]})";

class MusicPlayerTest : public gametest::GameSceneTest {
 protected:
  // Install hands back the backend in use until now, which is kept so that the destructor can
  // restore it. The engine holds a pointer to a member of this fixture, so the restoring must
  // happen before that member is destroyed, as it does in the destructor's body.
  MusicPlayerTest() { previousBackend = engine::AudioBackend::Install(&backend); }
  ~MusicPlayerTest() override { engine::AudioBackend::Install(previousBackend); }

  // Starts a player over tracks of one second each, named by their index.
  engine::Ref<engine::GameObject> Start(int tracks) {
    auto objects = Load(kPlayer);
    auto& player = *objects["Music"]->GetComponent<MusicPlayer>();
    for (int i = 0; i < tracks; ++i) player.musicTracks.push_back(engine::AudioClip::Create(std::to_string(i), 1.0f));
    // The tracks are added before this frame, so the player has its full list the first time it
    // runs.
    Frame();
    return objects["Music"];
  }
  void Remove(const engine::Ref<engine::GameObject>& player) {
    engine::Destroy(player.get());
    // The frame lets the destruction finish before the record is emptied, so nothing of the old
    // player is left in it.
    Frame();
    backend.Take();
  }

  engine::RecordingAudioBackend backend;
  engine::AudioBackend* previousBackend = nullptr;
};

TEST_F(MusicPlayerTest, NoTrackPlaysTwiceInARow) {
  struct Case {
    int tracks;
    std::uint64_t seed;
  };
  for (const Case c : {Case{2, 1}, Case{3, 2}, Case{3, 3}, Case{5, 4}}) {
    SCOPED_TRACE(c.tracks);
    // Seeded before Start, whose frame can already draw the first track.
    engine::Random::InitState(c.seed);
    const auto player = Start(c.tracks);
    Run(60.0);
    const std::vector<std::string> played = backend.StartedClips();
    // A minute holds at most about 60 one-second tracks. The bound of 50 leaves room for the
    // frames that pass between one track's end and the next one's start.
    ASSERT_GE(played.size(), 50u) << "a new track as each one ends";
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i < played.size(); ++i) {
      ++counts[played[i]];
      if (i > 0) {
        EXPECT_NE(played[i], played[i - 1]) << "at " << i;
      }
    }
    // The check on neighbours alone would accept a player that swings between two of five tracks;
    // counting the distinct names rules that out.
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(c.tracks)) << "every track gets its turn";
    Remove(player);
  }
}

TEST_F(MusicPlayerTest, TwoTracksAlternateAndOneRepeats) {
  const auto first = Start(2);
  Run(6.0);
  const std::vector<std::string> two = backend.StartedClips();
  ASSERT_GE(two.size(), 5u);
  // With two tracks the rule against repeats leaves a single choice, so each clip equals the one
  // two places earlier: 0, 1, 0, 1 or 1, 0, 1, 0.
  for (std::size_t i = 2; i < two.size(); ++i) EXPECT_EQ(two[i], two[i - 2]);

  Remove(first);
  Start(1);
  Run(3.0);
  const std::vector<std::string> one = backend.StartedClips();
  EXPECT_GE(one.size(), 3u);
  // A lone track is called "0" after its index, and here the repeat is required.
  for (const std::string& track : one) EXPECT_EQ(track, "0");
}

TEST_F(MusicPlayerTest, WithoutTracksItLogsOneErrorAndStaysSilent) {
  Start(0);
  // Many frames pass in two seconds, so an error logged on each of them would show in the list.
  Run(2.0);
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{"Добавьте музыкальные треки в массив!"});
  EXPECT_TRUE(backend.StartedClips().empty());
}

TEST_F(MusicPlayerTest, AMissingSourceIsOneLoggedError) {
  auto objects = Load(R"({"objects": [{"id": 1, "name": "Music", "components": [{"id": 2, "type": "MusicPlayer"}]}]})");
  // A track is supplied so that the source is the only thing missing.
  objects["Music"]->GetComponent<MusicPlayer>()->musicTracks.push_back(engine::AudioClip::Create("0", 1.0f));
  Run(2.0);
  EXPECT_EQ(console.Of(engine::LogType::Error).size(), 1u);
}

}  // namespace
