#pragma once

namespace engine {

// The encodings a clip may be loaded from. Unknown lets the content decide.
enum class AudioType { Unknown, WAV, OggVorbis, MPEG };

}  // namespace engine
