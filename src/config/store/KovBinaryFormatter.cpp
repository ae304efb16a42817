/*
 * Frames a text as a fixed header, one string record with a length prefix and an end byte, and
 * takes that layout apart again. Reading shortens a view from the front, each step leaving the
 * rest to the next, so the steps must keep the order in which Serialize appends the parts.
 */
#include "config/store/KovBinaryFormatter.h"

#include <cstdint>

#include "runtime/core/Error.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset {
namespace {

using namespace std::string_view_literals;

// Root id 1, no headers, version 1.0.
constexpr auto StreamHeader =
    "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"sv;
// A string with the root's id.
constexpr auto StringRecord = "\x06\x01\x00\x00\x00"sv;
constexpr auto MessageEnd = "\x0B"sv;

// A length is written lowest group first; every byte but the last has its high bit set.
constexpr int GroupBits = 7;
constexpr unsigned MoreFollows = 1u << GroupBits;
constexpr int MaxLengthBytes = 5;

// A length of 300 gives the bytes 172 and 2: 300 % 128 is 44, plus the high bit 172, then 300 >> 7
// is 2. Zero still gives one byte.
void AppendLength(std::string& bytes, std::size_t length) {
  for (; length >= MoreFollows; length >>= GroupBits) {
    bytes += static_cast<char>(length % MoreFollows | MoreFollows);
  }
  bytes += static_cast<char>(length);
}

std::uint64_t TakeLength(std::string_view& bytes) {
  std::uint64_t length = 0;
  for (int i = 0; i < MaxLengthBytes && !bytes.empty(); ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    // The fifth group is shifted by 28 bits and can reach bit 34, hence the 64-bit operand.
    length |= std::uint64_t{byte % MoreFollows} << (i * GroupBits);
    if (byte < MoreFollows) return length;
  }
  throw Runtime::Error("The text's length is malformed");
}

void Take(std::string_view& bytes, std::string_view expected, std::string_view what) {
  if (!bytes.starts_with(expected)) throw Runtime::Error("The {} is missing", what);
  bytes.remove_prefix(expected.size());
}

}  // namespace

std::string KovBinaryFormatter::Serialize(std::string_view text) const {
  std::string bytes(StreamHeader);
  bytes += StringRecord;
  AppendLength(bytes, text.size());
  bytes += text;
  bytes += MessageEnd;
  return bytes;
}

std::string KovBinaryFormatter::Deserialize(std::string_view bytes) const {
  Take(bytes, StreamHeader, "stream header");
  Take(bytes, StringRecord, "string record");
  const std::uint64_t length = TakeLength(bytes);
  // The length is compared first because substr throws its own exception for a start beyond the
  // end. Comparing the whole remainder also rejects bytes after the end mark.
  if (length > bytes.size() || bytes.substr(length) != MessageEnd) {
    throw Runtime::Error("The stream does not end after its {} bytes of text", length);
  }
  return std::string(bytes.substr(0, length));
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset
