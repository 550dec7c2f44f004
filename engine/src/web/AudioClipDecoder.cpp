/*
 * Decodes a sound held in memory into an AudioClip of float samples through libsndfile. Decode
 * opens the bytes as a SoundFile, whose callbacks read from a MemoryFile, then checks the format
 * and layout before it reads the samples and fills the clip. Problems found on the way are thrown
 * as ContentDecodeError, and the SoundFile's destructor closes the handle.
 */
#include "engine/web/AudioClipDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/web/ContentDecodeError.h"

namespace engine {
namespace {

// A bound on what one clip may unfold to, so a small hostile file cannot claim the memory.
constexpr std::size_t kMaxSamples = std::size_t{64} << 20;
// Counted in frames, so a stereo chunk holds 8192 floats.
constexpr sf_count_t kFramesPerRead = 4096;

// The user data of the callbacks below. The position stays between 0 and the size, as Seek refuses
// targets outside and Read clamps.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t at = 0;
};

sf_count_t Length(void* file) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(file)->bytes.size()); }

// SEEK_SET needs no branch, as the target starts out as the offset. In 100 bytes, -10 from
// SEEK_END gives 90, while +1 gives -1 and leaves the position alone.
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file->bytes.size());
  sf_count_t target = offset;
  if (whence == SEEK_CUR) target = file->at + offset;
  if (whence == SEEK_END) target = size + offset;
  if (target < 0 || target > size) return -1;
  file->at = target;
  return target;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const sf_count_t available = static_cast<sf_count_t>(file->bytes.size()) - file->at;
  // A read across the end is shortened, and one at the end returns 0.
  const sf_count_t taken = std::clamp<sf_count_t>(count, 0, available);
  std::memcpy(out, file->bytes.data() + file->at, static_cast<std::size_t>(taken));
  file->at += taken;
  return taken;
}

// Fills the write slot of the callback table; the sound is opened with SFM_READ.
sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

bool IsOfType(int format, AudioType type) {
  const int container = format & SF_FORMAT_TYPEMASK;
  switch (type) {
    case AudioType::Unknown:
      return true;
    case AudioType::WAV:
      return container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX || container == SF_FORMAT_RF64;
    // Ogg can carry several codecs, so the subtype is compared too, where the other types go by
    // their container alone.
    case AudioType::OggVorbis:
      return container == SF_FORMAT_OGG && (format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS;
    case AudioType::MPEG:
      return container == SF_FORMAT_MPEG;
  }
  return false;
}

// Owns the libsndfile handle, which keeps a pointer to memory_. A copy would close the handle
// twice, so copying is deleted. The bytes are borrowed and must outlive the object.
class SoundFile {
 public:
  explicit SoundFile(std::string_view bytes) : memory_{bytes} {
    SF_VIRTUAL_IO io{&Length, &Seek, &Read, &Write, &Tell};
    handle_ = sf_open_virtual(&io, SFM_READ, &info_, &memory_);
    // The destructor does not run after this throw, so it never sees a null handle. Passing null
    // to sf_strerror asks for the error of the failed open.
    if (handle_ == nullptr) throw ContentDecodeError(std::string("Not a readable sound: ") + sf_strerror(nullptr));
  }
  ~SoundFile() { sf_close(handle_); }
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  const SF_INFO& info() const { return info_; }

  std::vector<float> ReadAll() {
    std::vector<float> samples;
    const auto channels = static_cast<std::size_t>(info_.channels);
    std::vector<float> chunk(static_cast<std::size_t>(kFramesPerRead) * channels);
    while (const sf_count_t frames = sf_readf_float(handle_, chunk.data(), kFramesPerRead)) {
      if (frames < 0) break;
      const std::size_t count = static_cast<std::size_t>(frames) * channels;
      // Counts samples across channels: the bound of 67108864 is 33554432 frames in stereo.
      if (samples.size() + count > kMaxSamples) throw ContentDecodeError("The sound is too long to load.");
      samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
    }
    // The loop stops both at the end of the sound and on a failure, and the handle's error tells
    // them apart.
    if (sf_error(handle_) != SF_ERR_NO_ERROR) {
      throw ContentDecodeError(std::string("The sound is damaged: ") + sf_strerror(handle_));
    }
    return samples;
  }

 private:
  MemoryFile memory_;
  SF_INFO info_{};
  SNDFILE* handle_ = nullptr;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClipDecoder::Decode(std::string_view bytes, AudioType type, std::string name) {
  SoundFile file(bytes);
  const SF_INFO& info = file.info();
  if (!IsOfType(info.format, type)) throw ContentDecodeError("The sound is not of the type asked for.");
  // Has to come before ReadAll, which sizes its chunk from the channel count.
  if (info.channels <= 0 || info.channels > 8 || info.samplerate <= 0) {
    throw ContentDecodeError("The sound has an unusable layout.");
  }
  std::vector<float> samples = file.ReadAll();
  if (samples.empty()) throw ContentDecodeError("The sound holds no samples.");
  auto clip = AudioClip::Create(std::move(name), 0.0f);
  clip->SetSamples(std::move(samples), info.samplerate, info.channels);
  return clip;
}

}  // namespace engine
