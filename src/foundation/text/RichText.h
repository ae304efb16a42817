#pragma once

#include <fmt/core.h>

#include <concepts>
#include <string>
#include <string_view>

#include "runtime/core/Math.h"

/// Wraps a text in the tags that labels understand.
namespace Kovenza::RichText::Engine::Extensions::KovStringExt {

/// What a tag's value may be. A number is written in its shortest form.
template <class T>
concept TagValue =
    std::integral<T> || std::floating_point<T> || std::convertible_to<T, std::string_view>;

std::string ToBold(std::string_view src);
std::string ToItalic(std::string_view src);
std::string ToUnderline(std::string_view src);
std::string ToSubscript(std::string_view src);
std::string ToSuperscript(std::string_view src);
std::string ToLineFeed(std::string_view src);
std::string ToTab(std::string_view src);

/// The colour's opacity is dropped.
std::string ToColor(std::string_view src, Runtime::Color value);
std::string ToColor(std::string_view src, std::string_view value);

std::string ToPosition(std::string_view src, const TagValue auto& value) {
  return fmt::format("<pos={}>{}</pos>", value, src);
}
std::string ToSize(std::string_view src, const TagValue auto& value) {
  return fmt::format("<size={}>{}</size>", value, src);
}
std::string ToSizeIncrement(std::string_view src, const TagValue auto& value) {
  return ToSize(src, fmt::format("+{}", value));
}
std::string ToSizeDecrement(std::string_view src, const TagValue auto& value) {
  return ToSize(src, fmt::format("-{}", value));
}
std::string ToSizePercent(std::string_view src, const TagValue auto& value) {
  return ToSize(src, fmt::format("{}%", value));
}

}  // namespace Kovenza::RichText::Engine::Extensions::KovStringExt
