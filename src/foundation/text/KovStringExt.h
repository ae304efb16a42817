#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Checks on UTF-8 text. "Blank" and "Whitespace" mean the space character alone; only the two
/// `WhiteSpace` forms know the rest of Unicode's. Indexes count bytes, and -1 means none.
namespace Kovenza::Extensions::KovStringExt {

using OptionalText = std::optional<std::string_view>;

inline bool IsEmpty(std::string_view source) { return source.empty(); }
inline bool IsNotEmpty(std::string_view source) { return !source.empty(); }
inline bool IsNullOrEmpty(OptionalText source) { return !source || source->empty(); }
inline bool IsNotNullOrEmpty(OptionalText source) { return !IsNullOrEmpty(source); }

bool IsNullOrWhiteSpace(OptionalText source);
inline bool IsNotNullOrWhiteSpace(OptionalText source) { return !IsNullOrWhiteSpace(source); }

/// Any number of spaces, none included.
inline bool IsBlank(std::string_view source) {
  return source.find_first_not_of(' ') == std::string_view::npos;
}
inline bool IsNotBlank(std::string_view source) { return !IsBlank(source); }
inline bool IsNullOrBlank(OptionalText source) { return !source || IsBlank(*source); }
inline bool IsNotNullOrBlank(OptionalText source) { return !IsNullOrBlank(source); }

/// Exactly one space.
inline bool IsWhitespace(std::string_view source) { return source == " "; }
inline bool IsNotWhitespace(std::string_view source) { return !IsWhitespace(source); }
inline bool IsEmptyOrWhitespace(std::string_view source) {
  return source.empty() || IsWhitespace(source);
}
inline bool IsNotEmptyOrWhitespace(std::string_view source) { return !IsEmptyOrWhitespace(source); }

inline std::string AppendNewLineEnd(std::string_view source) { return std::string(source) + '\n'; }
inline std::string AppendNewLineStart(std::string_view source) {
  return '\n' + std::string(source);
}

/// Digits and letters of any script count.
int IndexOfFirstDigit(std::string_view source);
int IndexOfFirstLetter(std::string_view source);

/// Where `value` occurs for the `n`th time, counted from 1. Throws when `source` is absent or too
/// short to hold `n` characters from `startIndex` on.
int IndexOfNth(OptionalText source, char32_t value, int startIndex, int n);
inline int IndexOfNth(OptionalText source, char32_t value, int n) {
  return IndexOfNth(source, value, 0, n);
}

}  // namespace Kovenza::Extensions::KovStringExt

namespace Kovenza::Extensions::KovCharExt {

constexpr bool IsWhitespace(char32_t source) { return source == U' '; }
constexpr bool IsNotWhitespace(char32_t source) { return !IsWhitespace(source); }

}  // namespace Kovenza::Extensions::KovCharExt
