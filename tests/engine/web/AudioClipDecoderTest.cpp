/*
 * Decodes small sound files in three formats and checks the name, channels, rate, length and
 * loudness of the clip that results. A second suite feeds the decoder bytes that do not match the
 * requested type, or are no sound at all, and expects a decode error. Both take their input from
 * the test data directory through ReadTestFile.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioType.h"
#include "engine/web/AudioClipDecoder.h"
#include "engine/web/ContentDecodeError.h"

using engine::AudioClipDecoder;
using engine::AudioType;

namespace {

// Binary mode keeps the bytes from being altered by newline translation. A file that cannot be
// opened yields an empty string.
std::string ReadTestFile(const std::string& name) {
  std::ifstream in(std::string(ARENA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Decodable {
  const char* file;
  AudioType type;
  int frequency;
};

class AudioClipDecoderDecodes : public ::testing::TestWithParam<Decodable> {};

// Each test file is a quarter second of a mono tone.
TEST_P(AudioClipDecoderDecodes, TheWholeSound) {
  const Decodable& c = GetParam();
  auto clip = AudioClipDecoder::Decode(ReadTestFile(c.file), c.type, "tone");
  EXPECT_EQ(clip->name(), "tone");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), c.frequency);
  // Compressed streams may carry a few frames of padding.
  EXPECT_NEAR(clip->length(), 0.25f, 0.06f);
  // The peak is taken over absolute values and must lie between 0.4 and 0.6, so silence or samples
  // left at integer scale would fail.
  float loudest = 0.0f;
  for (const float s : clip->samples()) loudest = std::max(loudest, std::abs(s));
  EXPECT_NEAR(loudest, 0.5f, 0.1f);
}

// The Unknown rows repeat the same files: the format must then be recognised from the bytes, as
// the name passed in is just "tone".
INSTANTIATE_TEST_SUITE_P(Cases, AudioClipDecoderDecodes,
                         ::testing::Values(Decodable{"tone.wav", AudioType::WAV, 8000},
                                           Decodable{"tone.ogg", AudioType::OggVorbis, 22050},
                                           Decodable{"tone.mp3", AudioType::MPEG, 22050},
                                           Decodable{"tone.wav", AudioType::Unknown, 8000},
                                           Decodable{"tone.ogg", AudioType::Unknown, 22050},
                                           Decodable{"tone.mp3", AudioType::Unknown, 22050}));

struct Undecodable {
  const char* what;
  std::string bytes;
  AudioType type;
};

class AudioClipDecoderRejects : public ::testing::TestWithParam<Undecodable> {};

TEST_P(AudioClipDecoderRejects, WithADecodeError) {
  EXPECT_THROW(AudioClipDecoder::Decode(GetParam().bytes, GetParam().type, "x"), engine::ContentDecodeError);
}

// A stated type is binding: a valid Ogg file asked for as MPEG is refused, not detected. The last
// row ends at 30 bytes, inside the usual 44-byte WAV header.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipDecoderRejects,
    ::testing::Values(Undecodable{"WavAskedAsOgg", ReadTestFile("tone.wav"), AudioType::OggVorbis},
                      Undecodable{"OggAskedAsMp3", ReadTestFile("tone.ogg"), AudioType::MPEG},
                      Undecodable{"Mp3AskedAsWav", ReadTestFile("tone.mp3"), AudioType::WAV},
                      Undecodable{"Text", ReadTestFile("not_a_sound.wav"), AudioType::WAV},
                      Undecodable{"TextOfUnknownType", ReadTestFile("not_a_sound.wav"), AudioType::Unknown},
                      Undecodable{"Nothing", "", AudioType::Unknown},
                      Undecodable{"CutWavHeader", ReadTestFile("tone.wav").substr(0, 30), AudioType::WAV}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
