// Clips from the streaming-assets folder, the audio type each path asks for, and the paths that
// never reach a request.
#include "Runtime/Modules/Engine/Remote/EngineRemoteStreaming.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Remote/RemoteTestWorld.h"
#include "Runtime/Modules/Engine/Remote/StreamingExtensions.h"
#include "engine/audio/AudioClip.h"

namespace {

using brenwick5::VorlenGames::EngineModules::EngineRemoteStreaming;
using brenwick5::VorlenGames::EngineModules::StreamingExtensions;
using engine::AudioType;
using Lines = std::vector<std::string>;

// Both outcomes are kept as counts, not flags, so a callback that ran twice, or a success followed
// by an error, shows up in the checks.
struct Answers {
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  int errors = 0;
  bool answered() const { return !clips.empty() || errors > 0; }
};

class EngineRemoteStreamingTest : public testing::Test {
 protected:
  // Both callbacks hold the caller's Answers by reference, so that object has to stay alive during
  // every step that could deliver the result.
  void Resolve(const std::string& path, Answers& answers) {
    streaming.ResolveStreamingAudioClip(
        path, [&answers](std::shared_ptr<engine::AudioClip> clip) { answers.clips.push_back(std::move(clip)); },
        [&answers] { ++answers.errors; });
  }

  // Declared before the module because members are built in this order and the module's
  // initialiser reads the aggregator and dispatcher from it. Destruction runs the other way, so
  // the module goes first.
  remote_test::RemoteTestWorld env;
  EngineRemoteStreaming streaming{env.aggregator, env.dispatcher};
};

TEST_F(EngineRemoteStreamingTest, LoadsAClipFromTheStreamingAssetsFolder) {
  Answers answers;
  Resolve("tone.ogg", answers);
  // The clip arrives on a later step, not inside Resolve. Waiting for either outcome lets a failed
  // load end the wait too, and the checks below then report it.
  env.StepUntil([&] { return answers.answered(); });
  // The whole log is compared, so an extra line fails the test, and so does a missing one. Neither
  // line starts with "error", which also fixes their level.
  EXPECT_EQ(env.Lines(), (Lines{"EngineRemoteStreaming: Loading AudioClip tone.ogg.",
                                "EngineRemoteStreaming: AudioClip tone.ogg loaded successfully."}));
  // A fatal check, because the next line indexes the first clip.
  ASSERT_EQ(answers.clips.size(), 1u);
  EXPECT_EQ(answers.clips[0]->frequency(), 22050);
  EXPECT_EQ(answers.errors, 0);
}

// The path is used twice, for the request and inside both expected log lines; the result is the
// word the error line must end with. The name becomes the suffix of the test's name.
struct FailedClip {
  const char* name;
  std::string path;
  std::string result;
};

class EngineRemoteStreamingFails : public EngineRemoteStreamingTest, public testing::WithParamInterface<FailedClip> {};

TEST_P(EngineRemoteStreamingFails, NamesTheResultThenCallsOnError) {
  Answers answers;
  Resolve(GetParam().path, answers);
  env.StepUntil([&] { return answers.answered(); });
  // The loading line comes first even for a file that does not exist: the path itself is
  // acceptable, and the failure is known only once the request has run.
  EXPECT_EQ(env.Lines(), (Lines{"EngineRemoteStreaming: Loading AudioClip " + GetParam().path + ".",
                                "error EngineRemoteStreaming: AudioClip " + GetParam().path + " returned " +
                                    GetParam().result + "."}));
  EXPECT_EQ(answers.errors, 1);
  EXPECT_TRUE(answers.clips.empty());
}

// A local file either cannot be read or is not a sound; there is no server to answer otherwise.
INSTANTIATE_TEST_SUITE_P(Results, EngineRemoteStreamingFails,
                         testing::Values(FailedClip{"Missing", "none.wav", "ConnectionError"},
                                         FailedClip{"NotASound", "not_a_sound.wav", "DataProcessingError"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PathCase {
  const char* name;
  std::string path;
  bool refused;
};

class EngineRemoteStreamingPath : public EngineRemoteStreamingTest, public testing::WithParamInterface<PathCase> {};

// No step is taken after Resolve, so what is checked here has happened before the call returned.
TEST_P(EngineRemoteStreamingPath, OutsideTheFolderIsRefusedBeforeAnyRequest) {
  Answers answers;
  Resolve(GetParam().path, answers);
  // A refused path has already called the error callback and left no active request. The error
  // line stands alone, without a loading line before it.
  if (GetParam().refused) {
    EXPECT_EQ(env.Lines(), Lines{"error EngineRemoteStreaming: AudioClip " + GetParam().path +
                                 " is not a path inside the streaming assets folder; it is not loaded."});
    EXPECT_EQ(answers.errors, 1);
    EXPECT_EQ(env.web.activeCount(), 0u);
  } else {
    // An accepted path has one request under way and no answer yet. As no frame runs, the outcome
    // of the load plays no part here, only the acceptance of the path.
    EXPECT_EQ(env.Lines(), Lines{"EngineRemoteStreaming: Loading AudioClip " + GetParam().path + "."});
    EXPECT_FALSE(answers.answered());
    EXPECT_EQ(env.web.activeCount(), 1u);
  }
}

// What counts is where the path leads at its furthest out. "music/../tone.wav" reduces to
// "tone.wav" and stays inside, while "music/../../tone.wav" reduces to "../tone.wav" and is
// refused. Going out and coming back by the folder's name is refused as well. A colon after a
// slash is accepted, but one behind a leading drive letter or scheme is not. Backslashes count as
// separators, as the rooted and parent cases show.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineRemoteStreamingPath,
    testing::Values(PathCase{"Plain", "tone.wav", false}, PathCase{"InAFolder", "music/theme.ogg", false},
                    PathCase{"DotSegment", "./tone.wav", false}, PathCase{"ClimbsBackIn", "music/../tone.wav", false},
                    PathCase{"ColonLaterOn", "music/a:b.wav", false},
                    PathCase{"Rooted", "/etc/hostname", true}, PathCase{"RootedBackslash", "\\tone.wav", true},
                    PathCase{"Drive", "C:tone.wav", true}, PathCase{"DriveRooted", "c:\\music\\tone.wav", true},
                    PathCase{"FileScheme", "file:///etc/hostname", true},
                    PathCase{"HttpScheme", "http://127.0.0.1/tone.wav", true},
                    PathCase{"Parent", "../tone.wav", true}, PathCase{"ParentBackslash", "..\\tone.wav", true},
                    PathCase{"ClimbsOutAfterNormalising", "music/../../tone.wav", true},
                    PathCase{"OutAndBackIn", "../StreamingAssets/tone.wav", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins the present behaviour of the four other forms: they call neither callback, log nothing and
// start no request.
TEST_F(EngineRemoteStreamingTest, TheOtherStreamingFormsAreNeverAnswered) {
  bool called = false;
  // One function serves as success and error callback, so a call of either kind sets the flag.
  const auto note = [&] { called = true; };
  streaming.ResolveStreamingText("a.txt", [&](std::vector<std::string>) { note(); }, note);
  streaming.ResolveStreamingTexture2D("a.png", [&](std::shared_ptr<engine::Texture2D>) { note(); }, note);
  streaming.ResolveStreamingSprite("a.png", [&](std::shared_ptr<engine::Sprite>) { note(); }, note);
  streaming.ResolveStreamingJSON<int>("a.json", [&](int) { note(); }, note);
  // One frame is run so that an answer put off to the next step would be noticed too.
  env.world.Step(1.0 / 60.0);
  EXPECT_FALSE(called);
  EXPECT_TRUE(env.log.records.empty());
  EXPECT_EQ(env.web.activeCount(), 0u);
}

struct TypeCase {
  const char* name;
  std::string path;
  AudioType type;
};

class DetermineAudioType : public testing::TestWithParam<TypeCase> {};

// The function is static and works on the text of the path alone, so these cases need neither a
// world nor files.
TEST_P(DetermineAudioType, ByTheFileNamesExtensionInAnyCase) {
  EXPECT_EQ(StreamingExtensions::DetermineAudioType(GetParam().path), GetParam().type);
}

// The text behind the last dot of the last path segment decides. "theme.ogg.bak" therefore gives
// Unknown, "music.ogg/theme" has no extension at all, and ".wav" counts as WAV with nothing before
// the dot.
INSTANTIATE_TEST_SUITE_P(
    Cases, DetermineAudioType,
    testing::Values(TypeCase{"Ogg", "music/theme.ogg", AudioType::OggVorbis},
                    TypeCase{"OggUpperCase", "theme.OGG", AudioType::OggVorbis},
                    TypeCase{"Wav", "hit.wav", AudioType::WAV}, TypeCase{"WavMixedCase", "hit.WaV", AudioType::WAV},
                    TypeCase{"Mp3", "voice.mp3", AudioType::MPEG}, TypeCase{"Flac", "theme.flac", AudioType::Unknown},
                    TypeCase{"NoExtension", "theme", AudioType::Unknown},
                    TypeCase{"DotInTheFolderOnly", "music.ogg/theme", AudioType::Unknown},
                    TypeCase{"LastDotCounts", "theme.ogg.bak", AudioType::Unknown},
                    TypeCase{"OnlyAnExtension", ".wav", AudioType::WAV},
                    TypeCase{"TrailingDot", "theme.", AudioType::Unknown}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
