/*
 * Packs named, typed blobs into one byte string and parses it back. The layout is the magic, a
 * 2-byte version and a 4-byte entry count, then for each entry a length-prefixed name, type and
 * data, with numbers little-endian. Write reports bad input as std::invalid_argument, while Read
 * goes through a ByteReader whose failures are ContentDecodeErrors. Both refuse empty names and
 * types, NULs in them and duplicate names, so a change to the layout or its rules has to be made
 * on both sides.
 */
#include "engine/web/AssetBundleFormat.h"

#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>

#include "engine/web/ContentDecodeError.h"

namespace engine {
namespace {

// name length + type length + data length, each entry's least size beyond its texts
constexpr std::size_t kEntryHeaderSize = 2 + 2 + 4;

// A cursor over borrowed bytes, which must outlive it and the views it returns. Number and Bytes
// check remaining() before they advance, so at_ stays at or below the size and the subtraction in
// remaining() cannot wrap.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - at_; }

  // Lowest byte first: 0x34 0x12 with width 2 gives 0x1234. The width must not exceed 4, the size
  // of the result.
  std::uint32_t Number(std::size_t width, const char* what) {
    if (remaining() < width) Fail(std::string("the file ends inside ") + what);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      // The cast to unsigned char comes first, because a negative char would sign-extend and set
      // the higher bits.
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
    }
    at_ += width;
    return value;
  }

  std::string_view Bytes(std::size_t count, const char* what) {
    if (remaining() < count) Fail(std::string("the file ends inside ") + what);
    const std::string_view out = bytes_.substr(at_, count);
    at_ += count;
    return out;
  }

  [[noreturn]] void Fail(const std::string& why) const {
    throw ContentDecodeError("Not a readable asset bundle: " + why + " (at byte " + std::to_string(at_) + ").");
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// The inverse of ByteReader::Number. Bits above the width are dropped silently, which is why Write
// checks text and data sizes first.
void AppendNumber(std::string& out, std::uint32_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

}  // namespace

std::string AssetBundleFormat::Write(const std::vector<AssetBundleEntry>& entries) {
  if (entries.size() > std::numeric_limits<std::uint32_t>::max()) throw std::invalid_argument("too many entries");
  std::string out(kMagic);
  AppendNumber(out, kVersion, 2);
  AppendNumber(out, static_cast<std::uint32_t>(entries.size()), 4);
  // Views into the caller's entries, which stay in place for the whole call.
  std::set<std::string_view> names;
  for (const AssetBundleEntry& entry : entries) {
    if (entry.name.empty() || entry.name.size() > 0xFFFF || HasNul(entry.name)) {
      throw std::invalid_argument("an entry name must have 1 to 65535 bytes and no NUL");
    }
    if (entry.type.empty() || entry.type.size() > 0xFFFF || HasNul(entry.type)) {
      throw std::invalid_argument("an entry type must have 1 to 65535 bytes and no NUL");
    }
    if (entry.data.size() > std::numeric_limits<std::uint32_t>::max()) throw std::invalid_argument("entry too large");
    if (!names.insert(entry.name).second) throw std::invalid_argument("two entries named " + entry.name);
    AppendNumber(out, static_cast<std::uint32_t>(entry.name.size()), 2);
    out += entry.name;
    AppendNumber(out, static_cast<std::uint32_t>(entry.type.size()), 2);
    out += entry.type;
    AppendNumber(out, static_cast<std::uint32_t>(entry.data.size()), 4);
    out += entry.data;
  }
  return out;
}

std::vector<AssetBundleEntry> AssetBundleFormat::Read(std::string_view bytes) {
  ByteReader reader(bytes);
  if (reader.Bytes(kMagic.size(), "the magic") != kMagic) reader.Fail("wrong magic");
  if (const std::uint32_t version = reader.Number(2, "the version"); version != kVersion) {
    reader.Fail("version " + std::to_string(version) + " is not known");
  }
  // An entry takes at least 10 bytes, 8 of lengths and one each for name and type, so 25 remaining
  // bytes allow a count of 2 at most.
  const std::uint32_t count = reader.Number(4, "the entry count");
  // Checked before anything is reserved, so a lying count costs nothing.
  if (count > reader.remaining() / (kEntryHeaderSize + 2)) reader.Fail("more entries than the file can hold");
  std::vector<AssetBundleEntry> entries;
  entries.reserve(count);
  // Holds its own copies, since each entry's name is moved into the result while later names are
  // still compared.
  std::set<std::string, std::less<>> names;
  for (std::uint32_t i = 0; i < count; ++i) {
    AssetBundleEntry entry;
    entry.name = reader.Bytes(reader.Number(2, "an entry name's length"), "an entry name");
    if (entry.name.empty() || HasNul(entry.name)) reader.Fail("an entry name is empty or holds a NUL");
    if (!names.insert(entry.name).second) reader.Fail("two entries are named " + entry.name);
    entry.type = reader.Bytes(reader.Number(2, "an entry type's length"), "an entry type");
    if (entry.type.empty() || HasNul(entry.type)) reader.Fail("entry " + entry.name + " has an empty type or a NUL");
    // Data may be empty, unlike the name and the type.
    entry.data = reader.Bytes(reader.Number(4, "an entry's data length"), "an entry's data");
    entries.push_back(std::move(entry));
  }
  if (reader.remaining() != 0) reader.Fail("bytes follow the last entry");
  return entries;
}

}  // namespace engine
