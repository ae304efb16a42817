/*
 * Picks an encoding by the mark at the start of the bytes and converts what follows to UTF-8 with
 * iconv; bytes without a known mark pass through unchanged.
 */
#include "config/store/TextEncoding.h"

#include <iconv.h>

#include <cstdint>
#include <string_view>

#include "runtime/core/Error.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset {
namespace {

using namespace std::string_view_literals;

struct Encoding {
  // A view with its own length, because some marks contain zero bytes, at which a C string would
  // end.
  std::string_view mark;
  const char* name;
};

// The mark of UTF-32LE begins with that of UTF-16LE, so it comes first.
constexpr Encoding Encodings[] = {{"\xEF\xBB\xBF"sv, "UTF-8"},
                                  {"\xFF\xFE\0\0"sv, "UTF-32LE"},
                                  {"\0\0\xFE\xFF"sv, "UTF-32BE"},
                                  {"\xFF\xFE"sv, "UTF-16LE"},
                                  {"\xFE\xFF"sv, "UTF-16BE"}};

std::string ToUtf8(std::string bytes, const char* encoding) {
  std::string text(bytes.size() * 2, '\0');  // No character doubles in size.
  char* from = bytes.data();
  char* to = text.data();
  std::size_t unread = bytes.size();
  std::size_t room = text.size();

  iconv_t converter = iconv_open("UTF-8", encoding);
  // On failure iconv_open returns -1. Nothing is then consumed, so any input is still unread and
  // the check below throws.
  if (reinterpret_cast<std::intptr_t>(converter) != -1) {
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
  }
  // Leftover input covers an invalid sequence as well as one cut off at the end.
  if (unread > 0) throw Runtime::Error("The text cannot be read as {}", encoding);
  text.resize(text.size() - room);
  return text;
}

}  // namespace

std::string DecodeText(std::string bytes) {
  for (const auto& [mark, name] : Encodings) {
    if (bytes.starts_with(mark)) return ToUtf8(bytes.substr(mark.size()), name);
  }
  return bytes;
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset
