/*
 * Checks the sample values an audio mixer writes into an interleaved stereo buffer. The tests
 * start voices over clips of one constant level, so what to expect is plain arithmetic: level
 * times gain times listener volume, summed over the voices. Mix is called directly, so time passes
 * only by the number of frames asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "VoiceMixer.h"
#include "engine/audio/AudioClip.h"

namespace windowtest {
namespace {

// Clips made at this default rate advance one clip frame per output frame, so a clip of 10 frames
// fills 10 frames of the mix.
constexpr int kRate = 1000;

// A mono clip holding one value throughout.
std::shared_ptr<engine::AudioClip> Level(float value, int frames, int frequency = kRate) {
  auto clip = engine::AudioClip::Create("level", 0.0f);
  clip->SetSamples(std::vector<float>(static_cast<std::size_t>(frames), value), frequency, 1);
  return clip;
}

engine::AudioVoice Voice(std::uint64_t id, std::shared_ptr<engine::AudioClip> clip, float gain, bool loop = false) {
  return {.id = id, .clip = std::move(clip), .gain = gain, .loop = loop};
}

// The left channel of the next `frames` frames.
std::vector<float> Left(engine::VoiceMixer& mixer, int frames) {
  std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
  mixer.Mix(stereo.data(), frames);
  std::vector<float> left;
  // Each frame is a left and a right sample side by side, so frame 9's left sample is at index 18.
  for (int i = 0; i < frames; ++i) left.push_back(stereo[static_cast<std::size_t>(2 * i)]);
  return left;
}

struct LevelCase {
  // Becomes part of the test's name, so it has to be unique in the suite and hold only letters,
  // digits and underscores.
  const char* name;
  std::vector<std::pair<float, float>> voices;  // clip level, voice gain
  float listenerVolume;
  float expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in a failure
// instead of the struct's bytes.
void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class VoiceMixerLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(VoiceMixerLevels, MixesEveryVoiceTimesItsGainAndTheListenersVolume) {
  engine::VoiceMixer mixer(kRate);
  std::uint64_t id = 1;
  // Clips of 100 frames outlast the 10 frames mixed below, so no voice ends while it is measured.
  for (const auto& [level, gain] : GetParam().voices) mixer.Start(Voice(id++, Level(level, 100), gain));
  mixer.SetListener(GetParam().listenerVolume, false);
  std::vector<float> stereo(20);
  mixer.Mix(stereo.data(), 10);
  for (const float sample : stereo) EXPECT_NEAR(sample, GetParam().expected, 1e-5f);
}

// Two voices at 0.8 add up to 1.6 and are cut to 1.0. With a listener volume of 3.0 the level of
// 0.5 would reach 1.5 and be cut to 1.0 too, so the expected 0.5 shows that the volume itself is
// held to 1.
INSTANTIATE_TEST_SUITE_P(Levels, VoiceMixerLevels,
                         ::testing::Values(LevelCase{"VoiceGain", {{0.8f, 0.5f}}, 1.0f, 0.4f},
                                           LevelCase{"ListenerVolume", {{0.8f, 1.0f}}, 0.25f, 0.2f},
                                           LevelCase{"OneShotOverMusic", {{0.3f, 1.0f}, {0.4f, 1.0f}}, 1.0f, 0.7f},
                                           LevelCase{"LoudSumIsClipped", {{0.8f, 1.0f}, {0.8f, 1.0f}}, 1.0f, 1.0f},
                                           LevelCase{"ListenerAboveFullIsFull", {{0.5f, 1.0f}}, 3.0f, 0.5f},
                                           LevelCase{"Muted", {{0.5f, 0.0f}}, 1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VoiceMixer, AClipThatEndsIsHandedBackAndALoopGoesOn) {
  engine::VoiceMixer mixer(kRate);
  const auto once = Level(0.5f, 10);
  mixer.Start(Voice(1, once, 1.0f));
  mixer.Start(Voice(2, Level(0.25f, 10), 1.0f, true));
  const std::vector<float> left = Left(mixer, 30);
  // Frame 9 is the last with both voices, 0.5 + 0.25. By frame 20 only the loop sounds, at the
  // start of its third pass.
  EXPECT_NEAR(left[9], 0.75f, 1e-5f);
  EXPECT_NEAR(left[20], 0.25f, 1e-5f);
  EXPECT_EQ(mixer.voiceCount(), 1);
  const auto finished = mixer.TakeFinished();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], once);
}

TEST(VoiceMixer, AListenerPauseSilencesAndHoldsEveryVoice) {
  engine::VoiceMixer mixer(kRate);
  mixer.Start(Voice(1, Level(0.5f, 10), 1.0f));
  mixer.SetListener(1.0f, true);
  // 50 frames are five times the clip's length, so a voice that kept advancing during the pause
  // would have ended before the check below.
  EXPECT_EQ(Left(mixer, 50), std::vector<float>(50, 0.0f));
  mixer.SetListener(1.0f, false);
  EXPECT_NEAR(Left(mixer, 10)[9], 0.5f, 1e-5f) << "the whole clip is still to come";
}

TEST(VoiceMixer, AClipOfHalfTheOutputRatePlaysForTwiceAsManyFrames) {
  engine::VoiceMixer mixer(kRate);
  mixer.Start(Voice(1, Level(0.5f, 10, kRate / 2), 1.0f));
  const std::vector<float> left = Left(mixer, 30);
  // 10 frames at 500 a second last 20 ms, which is output frames 0 to 19 at 1000 a second. Frame
  // 20, just at the end, is left unchecked.
  EXPECT_NEAR(left[19], 0.5f, 1e-5f);
  EXPECT_EQ(left[21], 0.0f);
}

}  // namespace
}  // namespace windowtest
