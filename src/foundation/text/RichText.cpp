/*
 * Builds tagged strings by formatting the text between an opening and a closing tag. The text goes
 * in unescaped, so tags already in it survive and calls can be nested: ToBold(ToItalic("x")) gives
 * "<b><i>x</i></b>".
 */
#include "foundation/text/RichText.h"

#include <algorithm>
#include <cmath>

namespace Kovenza::RichText::Engine::Extensions::KovStringExt {
namespace {

std::string Wrap(std::string_view src, std::string_view tag) {
  return fmt::format("<{0}>{1}</{0}>", tag, src);
}

// Clamping first keeps the result within 0 to 255, so each channel fills exactly two hex digits.
// In the default rounding mode ties go to the even number: 0.5 becomes 127.5, then 128.
int ToByte(float channel) {
  return Runtime::SaturateToInt(std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255));
}

}  // namespace

std::string ToBold(std::string_view src) { return Wrap(src, "b"); }
std::string ToItalic(std::string_view src) { return Wrap(src, "i"); }
std::string ToUnderline(std::string_view src) { return Wrap(src, "u"); }
std::string ToSubscript(std::string_view src) { return Wrap(src, "sub"); }
std::string ToSuperscript(std::string_view src) { return Wrap(src, "sup"); }
std::string ToLineFeed(std::string_view src) { return std::string(src) + '\n'; }
std::string ToTab(std::string_view src) { return std::string(src) + '\t'; }

// Red 1, green 0.5 and blue 0 give "#FF8000", which the text overload then puts in the tag.
std::string ToColor(std::string_view src, Runtime::Color value) {
  return ToColor(
      src, fmt::format("#{:02X}{:02X}{:02X}", ToByte(value.r), ToByte(value.g), ToByte(value.b)));
}

std::string ToColor(std::string_view src, std::string_view value) {
  return fmt::format("<color={}>{}</color>", value, src);
}

}  // namespace Kovenza::RichText::Engine::Extensions::KovStringExt
