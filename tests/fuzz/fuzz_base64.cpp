// Feeds arbitrary bytes to the Base64 decoder, and encodes them: decoding either fails with a
// format error or gives valid UTF-8, and every encoding decodes back to the bytes (made valid).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Runtime/Modules/Common/Serialization/SerializationTools.h"
#include "Runtime/Modules/Common/Serialization/Utf8Text.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/console/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using brenwick5::VorlenGames::CommonModules::SerializationTools;
  using brenwick5::VorlenGames::CommonModules::Utf8Text;
  static const bool quiet = [] {
    engine::Debug::SetListener([](engine::LogType, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  try {
    if (!Utf8Text::IsValid(SerializationTools::DecodeBase64(bytes))) std::abort();
  } catch (const brenwick5::VorlenGames::Support::FormatException&) {
  }

  const std::string encoded = SerializationTools::EncodeBase64(bytes);
  if (encoded.size() != (bytes.size() + 2) / 3 * 4) std::abort();
  if (SerializationTools::DecodeBase64(encoded) != Utf8Text::Sanitized(bytes)) std::abort();
  return 0;
}
