/*
 * Turns marked-up text into a flat list of characters that each carry their full formatting, so
 * later stages need no knowledge of tags. One loop eats the text from the front: it offers each
 * position to the tag reader first, and what is refused there is decoded as one character.
 * Accepted tags change the shared state in `Markup`, and every character is stamped with that
 * state as it is read. Bad markup or bad UTF-8 never stops the parse; it shows up as ordinary or
 * replacement characters.
 */
#include "runtime/canvas/text/RichText.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Runtime {
namespace {

constexpr float ScriptScale = 0.6f;
constexpr float SuperscriptRiseEms = 0.35f;
constexpr float SubscriptRiseEms = -0.15f;
constexpr char32_t ReplacementCharacter = 0xFFFD;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000"},  {"white", "#FFF"},     {"grey", "#808080"},
    {"red", "#F00"},    {"green", "#0F0"},     {"blue", "#00F"},
    {"yellow", "#FF0"}, {"orange", "#FF8000"}, {"purple", "#A020F0"}};

// A name is swapped for its digits first, so both spellings go through the same parsing. "#F80"
// gives 15/15, 8/15 and 0/15, with alpha left at 1.
std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, digits] : NamedColors) {
    if (text == name) text = digits;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);

  // Five digits select a width of 2 and then fail the length test, as 5 is neither 6 nor 8.
  const std::size_t width = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i < text.size() / width; ++i) {
    const char* first = text.data() + i * width;
    unsigned value = 0;
    // `from_chars` stops quietly at the first character that is no hex digit, so the end pointer
    // must be compared to reject "#12G".
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    channels[i] = float(value) / (width == 2 ? 255.f : 15.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> ParseLength(std::string_view text, float em, float hundredPercent) {
  // `from_chars` accepts a minus but no plus. Whether the length was relative is for the caller to
  // remember.
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` also reads "inf" and "nan", which would spoil every later position.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;

  // With an em of 24, "1.5em" gives 36; "50%" of 400 gives 200.
  const std::string_view unit = text.substr(end - text.data());
  if (unit.empty() || unit == "px") return value;
  if (unit == "em") return value * em;
  if (unit == "%") return value * hundredPercent / 100;
  return std::nullopt;
}

/// The tags that are open at one point of a text.
class Markup {
 public:
  Markup(const TextStyle& style, float lineWidth) : _style(style), _lineWidth(lineWidth) {}

  /// Takes what stands between the brackets; false when that is no tag.
  bool Read(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return Open(tag);

    std::string_view value = tag.substr(equals + 1);
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
      value = value.substr(1, value.size() - 2);
    }
    return Open(tag.substr(0, equals), value);
  }

  // The position is handed to one character and cleared, so those after it follow on from there.
  // The style's alpha multiplies a tag's colour, so fading the style fades tagged text too.
  RichCharacter Dress(char32_t code) {
    RichCharacter character{.code = code,
                            .size = _sizes.empty() ? _style.size : _sizes.back(),
                            .color = _style.color,
                            .isBold = _style.isBold || _bold > 0,
                            .isItalic = _italic > 0,
                            .isUnderlined = _underline > 0,
                            .position = std::exchange(_position, std::nullopt)};
    if (!_colors.empty()) {
      character.color = _colors.back();
      character.color.a *= _style.color.a;
    }
    // The rise is taken before the size shrinks: at size 20 a superscript rises 7 and is drawn at
    // 12. Superscript wins when both are open.
    if (_superscript > 0 || _subscript > 0) {
      character.rise = character.size * (_superscript > 0 ? SuperscriptRiseEms : SubscriptRiseEms);
      character.size *= ScriptScale;
    }
    return character;
  }

 private:
  int* FindDepth(std::string_view name) {
    if (name == "b") return &_bold;
    if (name == "i") return &_italic;
    if (name == "u") return &_underline;
    if (name == "sub") return &_subscript;
    if (name == "sup") return &_superscript;
    return nullptr;
  }

  bool Open(std::string_view name) {
    int* depth = FindDepth(name);
    if (depth) ++*depth;
    return depth != nullptr;
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") {
      const std::optional<Color> color = ParseColor(value);
      if (color) _colors.push_back(*color);
      return color.has_value();
    }
    if (name == "size") {
      // Units refer to the style's size, not to an enclosing size tag. At a style size of 24,
      // "+50%" gives 12 + 24 = 36, and "-30" stops at 0.
      const std::optional<float> size = ParseLength(value, _style.size, _style.size);
      const bool isRelative = value.starts_with('+') || value.starts_with('-');
      if (size) _sizes.push_back(std::max(*size + (isRelative ? _style.size : 0), 0.f));
      return size.has_value();
    }
    if (name == "pos") {
      const std::optional<float> position = ParseLength(value, _style.size, _lineWidth);
      if (position) _position = position;
      return position.has_value();
    }
    return false;
  }

  // Each kind of tag closes on its own, so tags may overlap without nesting properly. A closing
  // tag with no partner is still swallowed, and depths stop at 0 so that it can't cancel a later
  // opening tag.
  bool Close(std::string_view name) {
    if (int* depth = FindDepth(name)) {
      *depth = std::max(*depth - 1, 0);
      return true;
    }
    if (name == "color" && !_colors.empty()) _colors.pop_back();
    if (name == "size" && !_sizes.empty()) _sizes.pop_back();
    return name == "color" || name == "size" || name == "pos";
  }

  TextStyle _style;
  float _lineWidth;
  int _bold = 0, _italic = 0, _underline = 0, _subscript = 0, _superscript = 0;
  std::vector<Color> _colors;
  std::vector<float> _sizes;
  std::optional<float> _position;
};

// Needs a text that isn't empty.
char32_t TakeCharacter(std::string_view& text) {
  utf8proc_int32_t code = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       std::ssize(text), &code);
  // Invalid UTF-8 costs one byte and yields one replacement character, so decoding resumes at the
  // next byte and the caller's loop always advances.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? char32_t(code) : ReplacementCharacter;
}

bool TakeTag(std::string_view& text, Markup& markup) {
  if (!text.starts_with('<')) return false;
  // A second '<' before any '>' makes the first one ordinary text, so in "a < b <i>" the italic
  // tag is still found. On every refusal `text` is left untouched.
  const std::size_t end = text.find_first_of("<>", 1);
  if (end == std::string_view::npos || text[end] != '>') return false;
  if (!markup.Read(text.substr(1, end - 1))) return false;
  text.remove_prefix(end + 1);
  return true;
}

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, const TextStyle& style,
                                         float lineWidth) {
  std::vector<RichCharacter> characters;
  Markup markup(style, lineWidth);
  while (!text.empty()) {
    if (!TakeTag(text, markup)) characters.push_back(markup.Dress(TakeCharacter(text)));
  }
  return characters;
}

}  // namespace Runtime
