/*
 * Scans UTF-8 text one code point at a time and hands each to a test, returning the byte offset of
 * the first that passes. The white-space check, the digit and letter searches and the search for
 * the nth occurrence differ only in the test they pass to FindCharacter, so all share its offsets
 * and its treatment of malformed bytes. Nothing is kept between calls.
 */
#include "foundation/text/KovStringExt.h"

#include <utf8proc.h>

#include "runtime/core/Error.h"
#include "runtime/core/FunctionRef.h"

namespace Kovenza::Extensions::KovStringExt {
namespace {

using CodePoint = utf8proc_int32_t;

constexpr int NotFound = -1;
constexpr CodePoint NextLine = 0x85;
constexpr CodePoint ReplacementCharacter = 0xFFFD;

// A byte that does not decode is tested as U+FFFD and skipped alone, so the scan always advances
// and picks up again at the next valid character. A start inside a multi-byte character therefore
// meets its remaining bytes as replacement characters.
int FindCharacter(std::string_view text, int startIndex,
                  Runtime::FunctionRef<bool(CodePoint)> matches) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  for (utf8proc_ssize_t index = startIndex; index < std::ssize(text);) {
    CodePoint character = 0;
    const auto length = utf8proc_iterate(bytes + index, std::ssize(text) - index, &character);
    const bool isWellFormed = length > 0;
    if (matches(isWellFormed ? character : ReplacementCharacter)) return static_cast<int>(index);
    index += isWellFormed ? length : 1;
  }
  return NotFound;
}

bool IsInCategories(CodePoint character, utf8proc_category_t first, utf8proc_category_t last) {
  const utf8proc_category_t category = utf8proc_category(character);
  return category >= first && category <= last;
}

// Tab to carriage return and U+0085 are control characters in Unicode, so the separator categories
// ZS to ZP would miss them; hence the explicit tests.
bool IsWhiteSpace(CodePoint character) {
  return (character >= '\t' && character <= '\r') || character == NextLine ||
         IsInCategories(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

}  // namespace

// Empty text counts as white space because no other character is found in it. A malformed byte
// makes the result false, since U+FFFD is a symbol.
bool IsNullOrWhiteSpace(OptionalText source) {
  return !source ||
         FindCharacter(*source, 0, [](CodePoint c) { return !IsWhiteSpace(c); }) == NotFound;
}

int IndexOfFirstDigit(std::string_view source) {
  return FindCharacter(source, 0,
                       [](CodePoint c) { return utf8proc_category(c) == UTF8PROC_CATEGORY_ND; });
}

int IndexOfFirstLetter(std::string_view source) {
  return FindCharacter(source, 0, [](CodePoint c) {
    return IsInCategories(c, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
  });
}

int IndexOfNth(OptionalText source, char32_t value, int startIndex, int n) {
  if (!source) throw Runtime::ArgumentError("source: The text is missing");
  if (startIndex < 0 || startIndex > std::ssize(*source)) {
    throw Runtime::ArgumentError(
        "startIndex: Index was out of range. Must be non-negative and less than the size of the "
        "collection");
  }
  // The limit is in bytes, not characters: "é" takes two bytes, so n = 2 passes here and the
  // search then returns -1. Subtracting startIndex, already known to be in range, avoids the
  // overflow that startIndex + n could cause.
  if (n < 0 || n > std::ssize(*source) - startIndex) {
    throw Runtime::ArgumentError(
        "n: n must be positive and count must refer to a location within the string.");
  }
  int count = 0;
  return FindCharacter(*source, startIndex, [&](CodePoint c) {
    // The count rises only on a match, because && skips the increment otherwise. For 'b' and n = 2
    // in "abcabc" it reaches 1 at byte 1 and 2 at byte 4, which is returned.
    return static_cast<char32_t>(c) == value && ++count == n;
  });
}

}  // namespace Kovenza::Extensions::KovStringExt
